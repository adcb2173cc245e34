// The headers of the window tests, compiled once for all of them (tests/CMakeLists.txt): Qt's
// widgets and GoogleTest were two fifths of a window test's compile. Qt Test stays out: its
// header changes with the Qt modules a test links, which differ from test to test.
#pragma once

#include <QtCore/QtCore>
#include <QtGui/QtGui>
#include <QtWidgets/QtWidgets>

#include "test_pch.h"

// A header of the fixture's base target.
#pragma once

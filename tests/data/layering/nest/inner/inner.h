// A header of the target of a folder inside another target's folder.
#pragma once

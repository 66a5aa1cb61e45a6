#pragma once

// The mode of the record choosers and of the measurement list.
enum _selectType : int { SELECT_OPEN = 0, SELECT_DELETE = 1, SELECT_ADD = 2 };

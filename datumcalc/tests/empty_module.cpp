// A module with a known name but none of the expected entry points.
int empty_module_marker = 0;

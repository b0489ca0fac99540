// The precompiled header of the test programs is built with this file's flags.

// A source for the fixture's target to be built from; the tests only configure it.

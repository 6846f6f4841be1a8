// The translation unit that makes the test executables' precompiled header
// (tests/support/CMakeLists.txt): GoogleTest and the standard headers most
// test files include, parsed once instead of in each of them.

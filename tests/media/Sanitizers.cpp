#if defined(__SANITIZE_ADDRESS__)
// The web engine frees some of its own objects with a size that differs from the one it allocated; that
// is its allocator's habit, not a fault that these tests can reach or mend.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
#endif

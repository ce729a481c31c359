// What the sanitizers need in a program that loads graphics drivers.
#ifdef GLIMMERPOT_SANITIZE

/// Libraries stay loaded: what an unloaded driver still held would look leaked, and by nobody.
extern "C" int dlclose(void*)
{
    return 0;
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

#endif

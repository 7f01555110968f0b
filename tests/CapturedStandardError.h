#pragma once

#include <juce_core/juce_core.h>

#include <cstdio>
#include <iostream>
#include <unistd.h>

// What the process writes to stderr while one of these lives, instead of the
// terminal. Used around calls that hand the framework a value it checks with a
// logged assertion on purpose (a host sending NaN), so that only that check
// may appear and every other log line still fails the test.
class CapturedStandardError
{
public:
    CapturedStandardError() : file (std::tmpfile()), saved (::dup (2))
    {
        std::cerr.flush();
        std::fflush (stderr);
        if (file != nullptr)
            ::dup2 (::fileno (file), 2);
    }

    ~CapturedStandardError()
    {
        restore();
        if (file != nullptr)
            std::fclose (file);
    }

    juce::String finish()
    {
        restore();
        juce::MemoryOutputStream text;
        if (file != nullptr)
        {
            std::rewind (file);
            char buffer[4096];
            for (size_t got; (got = std::fread (buffer, 1, sizeof (buffer), file)) > 0;)
                text.write (buffer, got);
        }
        return text.toString();
    }

private:
    void restore()
    {
        if (saved < 0)
            return;
        std::cerr.flush();
        std::fflush (stderr);
        ::dup2 (saved, 2);
        ::close (saved);
        saved = -1;
    }

    FILE* file;
    int saved;
};

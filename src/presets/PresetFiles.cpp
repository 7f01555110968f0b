/*
 * Reads and writes preset files with POSIX calls and checks the names they use. Reading opens the
 * path once and trusts only what the open descriptor reports, returning the bytes of a regular
 * file within a size cap. Writing fills a hidden temporary file beside the target and renames it
 * over the target only after its size matches, so a failed save leaves the old file as it was.
 */
#include "PresetFiles.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PresetFiles
{
std::optional<juce::MemoryBlock> readRegularFile (const juce::String& fullPath, size_t maximumSize)
{
    // Relative and tilde-prefixed paths are refused before any system call.
    if (! juce::File::isAbsolutePath (fullPath) || fullPath.startsWithChar ('~'))
        return {};

    // Open without blocking (a FIFO would otherwise wait for a writer), then
    // check what was opened, not what the name pointed at a moment before.
    const int fd = ::open (fullPath.toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};

    std::optional<juce::MemoryBlock> result;
    struct stat info {};

    // Example: with maximumSize 1000, a 1200-byte file, a directory or a failed fstat all give an
    // empty result.
    if (::fstat (fd, &info) == 0 && S_ISREG (info.st_mode) && info.st_size >= 0 && (size_t) info.st_size <= maximumSize)
    {
        juce::MemoryBlock block ((size_t) info.st_size);
        size_t total = 0;
        bool failed = false;

        // Read what the file holds now, which may differ from its size a
        // moment ago; never more than the cap.
        while (total < block.getSize())
        {
            const auto got = ::read (fd, static_cast<char*> (block.getData()) + total, block.getSize() - total);
            // A read cut short by a signal is retried; any other error discards the whole buffer.
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
            {
                failed = true;
                break;
            }
            // The file shrank since fstat, so the block is later cut to the bytes actually read.
            if (got == 0)
                break;
            total += (size_t) got;
        }

        if (! failed)
        {
            block.setSize (total);
            result = std::move (block);
        }
    }

    ::close (fd);
    return result;
}

bool writeFileAtomically (const juce::String& fullPath, const void* data, size_t size)
{
    const auto target = fileForPath (fullPath);
    if (! target.has_value() || target->getFileName().isEmpty())
        return false;

    const auto folder = target->getParentDirectory();
    if (! folder.isDirectory() && ! folder.createDirectory().wasOk())
        return false;
    if (! folder.isDirectory())
        return false;

    // A hidden name with an extension that no menu lists.
    const auto temporary = folder.getNonexistentChildFile ("." + target->getFileName() + ".saving", ".tmp", false);

    bool written = false;
    {
        juce::FileOutputStream out (temporary, 8192);
        if (out.openedOk())
        {
            written = (size == 0 || out.write (data, size));
            out.flush();
            written = written && out.getStatus().wasOk();
        }
    }

    // Comparing the size on disk keeps a short write from reaching the target.
    written = written && temporary.getSize() == (juce::int64) size;

    if (written && std::rename (temporary.getFullPathName().toRawUTF8(), target->getFullPathName().toRawUTF8()) == 0)
        return true;

    temporary.deleteFile();
    return false;
}

bool isSafeName (const juce::String& name)
{
    if (name.trim().isEmpty() || name.startsWithChar ('.'))
        return false;

    if (name.containsAnyOf ("/\\") || name.containsChar (0))
        return false;

    return name != "." && name != "..";
}

juce::String nameWithoutExtension (const juce::String& fullPath)
{
    // Example: "/a/b.c/x.y" gives lastSlash 7 and lastDot 8, so "x"; for "/a/b.c/x" the dot at 4
    // lies before the name, so "x" too, and "/d/.h" stays ".h".
    const auto lastSlash = fullPath.lastIndexOfChar ('/') + 1;
    const auto lastDot = fullPath.lastIndexOfChar ('.');

    if (lastDot > lastSlash)
        return fullPath.substring (lastSlash, lastDot);

    return fullPath.substring (lastSlash);
}

std::optional<juce::File> fileForPath (const juce::String& fullPath)
{
    // Empty or relative strings give no file, which writeFileAtomically returns as failure.
    if (fullPath.isEmpty() || ! fullPath.startsWithChar ('/'))
        return {};

    return juce::File (fullPath);
}
}

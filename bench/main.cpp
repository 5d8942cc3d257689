// Measures the font list on the installed families (a generated corpus handed
// to JUCE through JUCE_FONT_PATH, see run.sh): our catalogue and typeface
// cache against the framework's literal path, side by side, at sample sizes
// 20 and 100.
#include "bench/benchpanel.h"
#include "bench/stopwatch.h"
#include "fontlist/facecache.h"
#include "fontlist/fontcatalogue.h"
#include "fontlist/jucefacelist.h"
#include "fontlist/scanwatch.h"

#include <cstdio>
#include <utility>

namespace
{
struct Figures
{
    double build = 0, keystroke = 0, samePage = 0, newPage = 0;
    int ink = 0;
};

const char* const keystrokes[] = { "s", "k", "m", "d", "b", "t", "v", "r", "l", "n", "f", "g", "p", "q", "c" };

Figures measure (BenchPanel::Path path, int size, double scanMs)
{
    BenchPanel bench (path, size);
    Figures f;
    f.build = scanMs + Stopwatch::time ([&] { bench.build(); });

    std::vector<double> times;
    for (auto* key : keystrokes)
    {
        bench.reset();
        times.push_back (Stopwatch::time ([&] { bench.typeInSearchBox (key); }));
    }
    f.keystroke = Stopwatch::median (times);

    bench.reset();
    times.clear();
    for (int i = 0; i < 25; ++i)
        times.push_back (Stopwatch::time ([&] { bench.repaintList(); }));
    f.samePage = Stopwatch::median (times);
    f.ink = bench.inkInLastPaint();

    bench.reset();
    times.clear();
    for (int i = 0; i < 15; ++i)
    {
        bool moved = false;
        const auto ms = Stopwatch::time ([&] { moved = bench.nextPage(); });
        if (! moved)
            break;
        times.push_back (ms);
    }
    f.newPage = Stopwatch::median (times);
    return f;
}

void printRow (const char* what, double literal, double ours, const char* unit = "ms")
{
    std::printf ("  %-34s %10.2f %s %10.2f %s %9.1fx\n", what, literal, unit, ours, unit,
                 ours > 0 ? literal / ours : 0.0);
}

juce::String describe (const juce::Array<juce::Font>& fonts)
{
    juce::StringArray lines;
    for (auto& f : fonts)
        lines.add (f.getTypefaceName() + "/" + f.getTypefaceStyle());
    return lines.joinIntoString ("\n");
}

// The process's resident memory (VmRSS), in bytes.
double residentBytes()
{
    juce::StringArray lines;
    lines.addLines (juce::File ("/proc/self/status").loadFileAsString());
    for (auto& line : lines)
        if (line.startsWith ("VmRSS:"))
            return (double) line.fromFirstOccurrenceOf (":", false, false).trim().getLargeIntValue() * 1024.0;
    return 0;
}

double now()
{
    return juce::Time::getMillisecondCounterHiRes();
}

// The background scan as the plug-in runs it (Linux): started, the panel
// built and painted as soon as the first faces are in, the rest taken in
// between 15 ms pauses as the host's idle calls and the panel's timer take it
// (each such step is a block of the UI thread; the families that came
// are merged into the rows at every step, as the panel does). A run with a face cache from
// an earlier run in the same HOME is a warm start. Then the list figures of
// the full catalogue.
// The host's idle calls while the panel follows a scan, as the plug-in makes
// them: the list painted when the last call merged families into it, then a
// step of the panel's follow when the call has the time left, then a take
// within what is left. next() makes one call, 15 ms after the last, and
// returns how long it held the UI thread.
class HostCalls
{
public:
    explicit HostCalls (BenchPanel& b) : bench (b), generation (FontCatalogue::generation()) {}

    // Until the panel has merged and painted all that came.
    bool following() const { return behind || rowsChanged || FontCatalogue::generation() != generation; }

    double next()
    {
        juce::Thread::sleep (15);
        const auto started = now();
        if (std::exchange (rowsChanged, false))
            bench.repaintList();
        if (FontCatalogue::idleCallMs - (now() - started) >= ScanWatch::stepMs
            && (behind || FontCatalogue::generation() != generation))
        {
            generation = FontCatalogue::generation();
            behind = bench.panel->scanWatch.onFamilies();
            rowsChanged = true;
        }
        FontCatalogue::takeScanned (juce::jlimit (FontCatalogue::leastTakeMs, FontCatalogue::takeMs,
                                                  FontCatalogue::idleCallMs - (now() - started)));
        return now() - started;
    }

private:
    BenchPanel& bench;
    int generation;
    bool behind = false, rowsChanged = false;
};

int scanFigures()
{
    const auto memoryBefore = residentBytes();
    const auto started = now();

    FontCatalogue::startScan();
    FontCatalogue::checkFaces();
    const auto facesListed = now() - started;
    BenchPanel bench (BenchPanel::Path::ours, 20);
    bench.build();
    const auto firstPaint = now() - started;
    const auto rowsAtFirstPaint = bench.numRows();

    double longestBlock = 0;
    JuceFaceList::ScanState seen;
    HostCalls calls (bench);
    while (FontCatalogue::scanProgress().running || calls.following())
        longestBlock = std::max (longestBlock, calls.next());
    const auto scanMs = now() - started;
   #if JUCE_LINUX
    seen = JuceFaceList::scanState();
   #endif
    const auto installed = FontCatalogue::installedFamilies();
    const auto families = installed.size();
    const auto memoryAfter = residentBytes();
    // Cold and warm starts of one library must list the same: compare the digests.
    const auto digest = (unsigned long long) (describe (installed) + "|" + describe (bench.panel->catalogue)).hashCode64();

    std::printf ("Background scan: %d files, %d read with FreeType (%s start), %d families\n",
                 seen.filesTotal, seen.filesRead, seen.filesRead == 0 && seen.filesTotal > 0 ? "warm" : "cold", families);
    std::printf ("  first paint after the start       %10.2f ms (%d rows known then)\n", firstPaint, rowsAtFirstPaint);
    std::printf ("    faces listed for JUCE by then   %10.2f ms; panel built and painted in %.2f ms\n",
                 facesListed, firstPaint - facesListed);
    std::printf ("  whole scan taken in               %10.2f ms (list digest %016llx)\n", scanMs, digest);
    std::printf ("  longest UI-thread step after it   %10.2f ms\n", longestBlock);
    std::printf ("  resident memory, panel open       %10.1f MiB (%.1f MiB more than before the scan; %.0f bytes per family)\n",
                 memoryAfter / 1048576.0, (memoryAfter - memoryBefore) / 1048576.0,
                 families > 0 ? (memoryAfter - memoryBefore) / families : 0.0);

   #if JUCE_LINUX
    {
        size_t records = 0;
        const auto readMs = Stopwatch::time ([&] { records = FaceCache::read (FaceCache::file()).size(); });
        std::printf ("  face cache read and checked       %10.2f ms (%d files)\n", readMs, (int) records);
    }
   #endif

    // The panel opened once the whole library is listed, as in a host that
    // started long before: built and painted in one go on the UI thread.
    {
        const auto openMs = Stopwatch::time ([] { BenchPanel late (BenchPanel::Path::ours, 20); late.build(); });
        std::printf ("  panel opened after the scan       %10.2f ms (built and painted)\n", openMs);
    }

    // "Refresh fonts" with nothing changed, as the panel runs it: started on
    // the UI thread, the library looked at on the scan's thread, what it
    // hands over taken in steps as during a scan. Then the same at once, as
    // where JUCE's own scan made the list.
    {
        const auto started = now();
        const bool inBackground = FontCatalogue::findNewFontsInBackground();
        const auto startMs = now() - started;
        double longestStep = startMs;
        HostCalls calls (bench);
        while (FontCatalogue::scanProgress().running || calls.following())
            longestStep = std::max (longestStep, calls.next());
        std::printf ("  Refresh fonts, nothing changed    %10.2f ms in the background (%s in %.2f ms; longest UI-thread step %.2f ms)\n",
                     now() - started, inBackground ? "started" : "NOT STARTED", startMs, longestStep);
        int added = 0;
        const auto findMs = Stopwatch::time ([&] { added = FontCatalogue::findNewFonts(); });
        const auto rebuildMs = Stopwatch::time ([&] { bench.panel->refreshFonts(); bench.repaintList(); });
        std::printf ("    at once on the UI thread        %10.2f ms (fonts looked at again %.2f ms, %d added; list rebuilt %.2f ms)\n",
                     findMs + rebuildMs, findMs, added, rebuildMs);
    }

    for (int size : { 20, 100 })
    {
        const auto f = measure (BenchPanel::Path::ours, size, 0);
        std::printf ("  size %3d: keystroke %.2f ms, same-page repaint %.2f ms, new page %.2f ms\n",
                     size, f.keystroke, f.samePage, f.newPage);
    }
    return 0;
}
}

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    if (argc > 1 && juce::String (argv[1]) == "--scan")
        return scanFigures();

    const char* folder = std::getenv ("JUCE_FONT_PATH");
    std::printf ("Font folders (JUCE_FONT_PATH): %s\n", folder != nullptr ? folder : "(fonts.conf)");

    // JUCE's scan of the font folders happens once, at the first font use;
    // both paths need it, so it is measured once and added to both builds.
    juce::StringArray names;
    const auto scanMs = Stopwatch::time ([&] { names = juce::Font::findAllTypefaceNames(); });

    juce::Array<juce::Font> ours, literal;
    const auto oursMs = Stopwatch::time ([&] { ours = FontCatalogue::installedFamilies(); });
    const auto literalMs = Stopwatch::time ([&] { juce::Font::findFonts (literal); });
    const bool identical = ours == literal && describe (ours) == describe (literal);

    std::printf ("Families: %d; JUCE's font scan: %.1f ms\n", names.size(), scanMs);
    std::printf ("Catalogue identical to Font::findFonts (families, styles, order): %s\n\n", identical ? "yes" : "NO");
    std::printf ("  %-34s %13s %13s %10s\n", "", "literal", "ours", "ratio");
    printRow ("catalogue (after the scan)", literalMs, oursMs);

    // Warms up what both paths share (look-and-feel, images, the panel's own fonts).
    {
        BenchPanel warmUp (BenchPanel::Path::ours, 20);
        warmUp.build();
    }

    bool goalsMet = identical;
    for (int size : { 20, 100 })
    {
        const auto slow = measure (BenchPanel::Path::literal, size, scanMs);
        const auto fast = measure (BenchPanel::Path::ours, size, scanMs);

        std::printf ("\n  sample size %d\n", size);
        printRow ("panel build to first paint", slow.build, fast.build);
        printRow ("  the same, once JUCE has scanned", slow.build - scanMs, fast.build - scanMs);
        printRow ("keystroke to repainted list", slow.keystroke, fast.keystroke);
        printRow ("same-page repaint", slow.samePage, fast.samePage);
        printRow ("new page", slow.newPage, fast.newPage);
        std::printf ("  %-34s %10d px %10d px\n", "ink in a list paint", slow.ink, fast.ink);

        goalsMet = goalsMet && fast.build <= 400 && fast.keystroke <= 16 && fast.samePage <= 2 && fast.newPage <= 16
                     && fast.ink > 0;
    }

    std::printf ("\nGoals (build <= 400 ms, keystroke <= 16 ms, same page <= 2 ms, new page <= 16 ms): %s\n",
                 goalsMet ? "met" : "NOT met");
    return 0;
}

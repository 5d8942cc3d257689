// hostsim: the stand-in host application.

#include "hostsim/core/Host.h"
#include "hostsim/core/HostOptions.h"
#include "hostsim/scenario/ScenarioRunner.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

class HostsimApplication : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override      { return "hostsim"; }
    const juce::String getApplicationVersion() override   { return "1.0"; }
    bool moreThanOneInstanceAllowed() override            { return true; }

    void initialise (const juce::String&) override
    {
        const auto options = HostOptions::parse (getCommandLineParameterArray(), HOSTSIM_DEFAULT_MODULE);
        // --list-calls applies only when there is no parse error. Otherwise help or an error
        // prints the usage text. The exit code is 0 whenever help was asked for, and 2 for an
        // error alone.
        if (options.listCalls && options.error.isEmpty())
        {
            std::cout << HostOptions::callList();
            finish (0);
            return;
        }
        if (options.showHelp || options.error.isNotEmpty())
        {
            if (options.error.isNotEmpty())
                std::cerr << "hostsim: " << options.error << "\n" << HostOptions::usage();
            else
                std::cout << HostOptions::usage();
            finish (options.showHelp ? 0 : 2);
            return;
        }

        host = std::make_unique<Host> (options);
        // Quit requests from the host are ignored while a scenario runs; runScenario ends the
        // application itself through finish.
        host->onQuitRequested = [this] { if (! runningScript) quit(); };
        // A host that fails to start ends the application with exit code 1.
        if (! host->start())
        {
            finish (1);
            return;
        }

        // Scenarios and screenshots pump the message loop themselves. They run
        // here, before the application's loop starts, and not from inside a
        // message callback: JUCE's Linux loop loses track of the outer dispatch
        // when a callback runs a nested loop, and then misses the quit message.
        if (options.scenarioFile.isNotEmpty())
            runScenario (options.scenarioFile, options.preludeFile);
        else if (options.screenshotFile.isNotEmpty())
            takeScreenshot (options.screenshotFile);
        else if (options.openPanel)
            juce::MessageManager::callAsync ([this] { host->openPluginPanel(); });
    }

    // The host is destroyed here, inside shutdown, rather than later when the application object
    // itself goes away.
    void shutdown() override
    {
        host.reset();
    }

    // Unlike the host's own quit request, this one quits even while a scenario runs.
    void systemRequestedQuit() override
    {
        quit();
    }

    void anotherInstanceStarted (const juce::String&) override {}

private:
    void runScenario (const juce::String& path, const juce::String& preludePath)
    {
        const auto cwd = juce::File::getCurrentWorkingDirectory();
        const auto script = cwd.getChildFile (path);
        // Both paths resolve against the working directory. Without an explicit prelude path,
        // prelude.js next to the script is used.
        const auto prelude = preludePath.isNotEmpty() ? cwd.getChildFile (preludePath)
                                                      : script.getSiblingFile ("prelude.js");
        runningScript = true;
        host->pump (200);
        int result = 0;
        {
            // The runner is scoped so that it is destroyed before runningScript is cleared and the
            // exit code is set.
            ScenarioRunner runner (*host);
            result = runner.run (script, prelude);
        }
        runningScript = false;
        finish (result);
    }

    void takeScreenshot (const juce::String& path)
    {
        // The panel gets message-loop time through pump before the capture. A failed write exits
        // with 1.
        host->openPluginPanel();
        host->pump (1500);
        const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (path);
        const bool written = host->writeScreenshot (file);
        if (written)
            std::cout << "hostsim: wrote " << file.getFullPathName() << std::endl;
        else
            std::cerr << "hostsim: could not write " << file.getFullPathName() << std::endl;
        finish (written ? 0 : 1);
    }

    void finish (int exitCode)
    {
        // The return value is set before quit, so the process exits with it.
        setApplicationReturnValue (exitCode);
        quit();
    }

    std::unique_ptr<Host> host;
    bool runningScript = false;
};

START_JUCE_APPLICATION (HostsimApplication)

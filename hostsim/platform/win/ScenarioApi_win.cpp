// Scenario functions of the Windows host only: what a plug-in did to the
// window the host gave it as a panel container.

#include "hostsim/scenario/ScenarioApi.h"
#include "hostsim/core/Host.h"
#include "hostsim/platform/win/ContainerLog.h"
#include "hostsim/platform/win/Win32.h"

namespace
{
juce::var object (std::initializer_list<std::pair<const char*, juce::var>> properties)
{
    auto* o = new juce::DynamicObject();
    for (const auto& [name, value] : properties)
        o->setProperty (name, value);
    return juce::var (o);
}

HWND containerOf (Host& host, const juce::Array<juce::var>& args)
{
    const auto name = args[0].toString();
    const auto* panel = host.getDocking().findPanel (name);
    if (panel == nullptr || panel->container == nullptr)
        throw HostRequestError ("the panel \"" + name.toStdString() + "\" has no container");
    return toHwnd (panel->container->getId());
}

UINT keyMessageFor (const juce::String& name)
{
    if (name == "keydown") return WM_KEYDOWN;
    if (name == "keyup")   return WM_KEYUP;
    if (name == "char")    return WM_CHAR;
    throw HostRequestError ("the message must be 'keydown', 'keyup' or 'char', not '" + name.toStdString() + "'");
}
}

void ScenarioApi::addWindowsFunctions()
{
    functions.push_back ({ "shotLater", [this] (const auto& args)
    {
        // Taken on the input thread, behind the input queued so far: it sees
        // what a plug-in's modal loop (a popup menu) shows while the host's
        // loop, and the script, wait for that loop to end.
        const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (args[0].toString());
        const auto target = host.screenAreaOf (args[1].toString());
        const auto& box = args[2];
        const juce::Rectangle<int> area (target.getX() + (int) box["x"], target.getY() + (int) box["y"], (int) box["w"],
                                         (int) box["h"]);
        const int delay = args.size() > 3 ? (int) args[3] : 0;
        const auto& display = host.getDisplay();
        host.sendInput ({ InputStep::wait (delay), InputStep::run ([file, area, &display]
        {
            file.getParentDirectory().createDirectory();
            file.deleteFile();
            const auto image = display.capture (area);
            if (juce::FileOutputStream out (file); image.isValid() && out.openedOk())
                juce::PNGImageFormat().writeImageToStream (image, out);
        }) }, false);
        return juce::var();
    } });

    functions.push_back ({ "containerState", [this] (const auto& args)
    {
        const auto container = containerOf (host, args);
        const bool hostProcedure = (ULONG_PTR) GetWindowLongPtrA (container, GWLP_WNDPROC) == GetClassLongPtrA (container, GCLP_WNDPROC);

        juce::Array<juce::var> children;
        for (auto child = GetWindow (container, GW_CHILD); child != nullptr; child = GetWindow (child, GW_HWNDNEXT))
            children.add (object ({ { "style", (juce::int64) (DWORD) GetWindowLongA (child, GWL_STYLE) },
                                    { "visible", IsWindowVisible (child) != FALSE } }));

        const auto m = ContainerLog::messagesOf (toXid (container));
        return object ({ { "visible", IsWindowVisible (container) != FALSE },
                         { "hostProcedure", hostProcedure },
                         { "property", GetPropA (container, "Glyphary") != nullptr },
                         { "children", children },
                         { "messages", object ({ { "keyDown", m.keyDown }, { "keyUp", m.keyUp },
                                                 { "char", m.character }, { "size", m.size } }) } });
    } });

    functions.push_back ({ "sendToContainer", [this] (const auto& args)
    {
        // A key message as the system delivers it to a container that has
        // the keyboard focus: virtual key 'A'.
        const auto container = containerOf (host, args);
        const auto message = keyMessageFor (args[1].toString());
        SendMessageA (container, message, message == WM_CHAR ? 'a' : 'A', 1);
        return juce::var();
    } });

    functions.push_back ({ "installFont", [] (const auto& args)
    {
        // As a font installer does it: the file goes into the system's font
        // folder and is added to the running session (a file already there
        // under that name is taken out of it first).
        const auto from = juce::File::getCurrentWorkingDirectory().getChildFile (args[0].toString());
        wchar_t windows[MAX_PATH] {};
        if (from.getFileName().isEmpty() || args[1].toString().isEmpty() || GetWindowsDirectoryW (windows, MAX_PATH) == 0)
            return juce::var (false);

        const auto to = juce::File (juce::String (windows)).getChildFile ("Fonts").getChildFile (args[1].toString());
        if (to.existsAsFile())
            RemoveFontResourceW (to.getFullPathName().toWideCharPointer());
        return juce::var (from.copyFileTo (to) && AddFontResourceW (to.getFullPathName().toWideCharPointer()) > 0);
    } });

    functions.push_back ({ "idleHooks", [this] (const auto&) { return juce::var (host.getHooks().getIdleHookCount()); } });

    functions.push_back ({ "releasedContainers", [] (const auto&)
    {
        juce::Array<juce::var> released;
        for (const auto& r : ContainerLog::releases())
            released.add (object ({ { "hostProcedure", r.hostProcedure }, { "propertyLeft", r.propertyLeft } }));
        return juce::var (released);
    } });
}

/*
 * Keeps one lazily created change broadcaster: the static callbacks create it on first use and
 * forward to it, and destroy frees it and resets the pointer, so a later call builds a fresh one.
 * The shutdown path may write the preferences document, then frees it and the colour table.
 */
#include "host/MyClass.h"
#include "mainform/PreferencesFile.h"
#include "ui/jucolors.h"

MyClass* MyClass::m_instance = nullptr;

MyClass::MyClass() : colours (juColors::instance()) {}

MyClass::~MyClass() = default;

MyClass* MyClass::getInstance()
{
    if (m_instance == nullptr)
        m_instance = new MyClass();
    return m_instance;
}

void MyClass::callback()
{
    getInstance()->emitSignal();
}

void MyClass::callbackA (bool ready)
{
    juColors::instance()->hostTextReady = ready;
    // Open panels start or stop following the host text.
    getInstance()->sendChangeMessage();
}

void MyClass::callbackE()
{
    getInstance()->emitSignalE();
}

void MyClass::destroy()
{
    delete m_instance;
    m_instance = nullptr;
}

void MyClass::emitSignal()
{
    sendChangeMessage();
}

void MyClass::emitSignalE()
{
    auto* table = juColors::instance();
    PreferencesFile::ensureFolder();
    // The folder is ensured either way, but the document is written only when saveOnShutdown is
    // exactly 1 and one is loaded.
    if (table->saveOnShutdown == 1 && table->prefs != nullptr)
        PreferencesFile::write (*table->prefs);

    table->prefs.reset();
    juColors::shut();
    colours = nullptr;
}

// The application object: it owns the windows, runs the event loop and is
// the one boundary behind which every handler's exception is reported.
#pragma once

#include "Form.h"

#include <QObject>

#include <exception>
#include <memory>
#include <vector>

namespace vcl {

// Chooses how Qt drives the event loop, before the QApplication exists;
// the program and its benchmarks run the same way.
void prepareQt();

class TApplication : public QObject {
public:
    TApplication();
    ~TApplication() override;

    void Initialize();
    void setMainFormOnTaskBar(bool on) { m_mainFormOnTaskBar = on; }

    // Creates a window, stores it in its global before its layout is loaded
    // (OnCreate handlers reach windows through their globals) and takes
    // ownership. The first window created becomes the main window.
    template <class T>
    void CreateForm(T*& reference)
    {
        auto form = std::make_unique<T>();
        reference = form.get();
        adopt(std::move(form));
        reference->create();
    }

    TForm* mainForm() const { return m_mainForm; }

    // Shows the main window and runs the event loop until it closes.
    int Run();

    // The default reporting of an exception that left an event handler: a
    // message box with an error icon, after which the event loop goes on.
    void HandleException(const std::exception& error);

    // Closing the main window ends the event loop.
    void mainFormClosed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void adopt(std::unique_ptr<TForm> form);

    std::vector<std::unique_ptr<TForm>> m_forms;
    TForm* m_mainForm = nullptr;
    bool m_mainFormOnTaskBar = false;
};

// The one application object; created on first use, after QApplication.
TApplication* Application();

}  // namespace vcl

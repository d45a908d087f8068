#pragma once

#include <QString>
#include <memory>

namespace vornelda {

// One progress window of a long run: a title, a gauge in percent, log lines
// (the window shows the newest first) and a hook that keeps the interface alive
// between steps.
class Progress {
public:
    virtual ~Progress() = default;
    virtual void setTitle(const QString& title) = 0;
    virtual void setCaption(const QString& label, const QString& text) { (void)label; (void)text; }
    virtual void setPercent(int percent) = 0;
    virtual void addLog(const QString& line) = 0;
    // Lets pending window messages be processed (a no-op outside the program).
    virtual void keepAlive() {}
};

// Opens progress windows. The program draws real windows, the command line tool
// prints a line on standard error and tests record what was shown.
class ProgressFactory {
public:
    virtual ~ProgressFactory() = default;
    // `kind` names the window the caller wants ("export", "dump", "restore",
    // "lists", "association", ...); implementations may draw each kind its own way.
    virtual std::unique_ptr<Progress> open(const QString& kind, const QString& title) = 0;
};

// A progress implementation that shows nothing.
class NullProgress : public Progress {
public:
    void setTitle(const QString&) override {}
    void setPercent(int) override {}
    void addLog(const QString&) override {}
};

class NullProgressFactory : public ProgressFactory {
public:
    std::unique_ptr<Progress> open(const QString&, const QString&) override
    {
        return std::make_unique<NullProgress>();
    }
};

} // namespace vornelda

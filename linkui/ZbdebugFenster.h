// The debug window "Debug", in which every frame, wait and marked routine of the
// transaction log (link/Zbdebug.h) can be watched. The debug menu creates a new one each
// time; hiding it releases it.
#pragma once

#include <QPlainTextEdit>
#include <QWidget>

namespace kvx {

class TDebug : public QWidget {
    Q_OBJECT
public:
    explicit TDebug(QWidget* parent = nullptr);
    ~TDebug() override;
    QPlainTextEdit* DebugTxt;
    void FormShow();
    void FormHide();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    bool m_gezeigt = false;
};

// The debug window while it exists, else null.
TDebug* Debug();

} // namespace kvx

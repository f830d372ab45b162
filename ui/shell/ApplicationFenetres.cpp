#include "ui/shell/ApplicationFenetres.h"

#include "ui/controls/SaisieDynamique.h"

#include <QApplication>
#include <QThread>

namespace {

class TApplicationFenetres : public QApplication {
public:
    TApplicationFenetres(int& argc, char** argv, void* AContexte, void (*ACompter)(void*), void (*AException)(void*))
        : QApplication(argc, argv), FContexte(AContexte), FCompter(ACompter), FException(AException) {}

    bool notify(QObject* ARecepteur, QEvent* AEvenement) override {
        if (FCompter && QThread::currentThread() == thread()) FCompter(FContexte);
        try {
            return QApplication::notify(ARecepteur, AEvenement);
        } catch (...) {
            // An in-place entry under way ends failed: what was typed is not taken.
            SignalerExceptionSaisieDynamique();
            if (FException) FException(FContexte);
            return false;
        }
    }

private:
    void* FContexte;
    void (*FCompter)(void*);
    void (*FException)(void*);
};

} // namespace

QCoreApplication* CreerApplicationFenetres(int& argc, char** argv, void* AContexte, void (*ACompter)(void*),
                                           void (*AException)(void*)) {
    return new TApplicationFenetres(argc, argv, AContexte, ACompter, AException);
}

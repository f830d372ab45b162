#include "ui/bureau/tests/PiloteBureau.h"

#include "ui/bureau/MenuDernieresBasesOuvertes.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Items(QMenu& AMenu) {
    std::vector<std::string> items;
    for (QAction* a : AMenu.actions()) {
        std::string texte = a->isSeparator() ? "-" : a->data().isValid() ? a->data().toString().toStdString() + " " + a->text().toStdString()
                                                                          : a->text().toStdString();
        items.push_back(a->isVisible() ? texte : "(" + texte + ")");
    }
    return items;
}

} // namespace

std::vector<std::string> MenuDernieresBasesEssai(IGestionDernieresBasesOuvertes* AGestion,
                                                 const std::function<void(const std::string&)>& AOuvrir, int AClic) {
    QMenu reouvrir, contextuel;
    TGestionMenuDernieresBasesOuvertes gestion(AGestion, {&contextuel}, {&reouvrir},
                                               [AOuvrir](const String& ABase) { AOuvrir(ToUtf8(ABase)); });
    gestion.ActualiserMenus();
    const std::vector<std::string> items = Items(reouvrir);
    EXPECT_EQ(Items(contextuel), items) << "the pop-up menu alike";
    if (AClic >= 0)
        for (QAction* a : reouvrir.actions())
            if (!a->isSeparator() && a->data().isValid() && a->data().toInt() == AClic) a->trigger();
    return items;
}

TFinNombreBases ParametrerNombreBasesEssai(IGestionDernieresBasesOuvertes* AGestion, int ANombre) {
    TFinNombreBases fin;
    QMenu reouvrir;
    TGestionMenuDernieresBasesOuvertes gestion(AGestion, {}, {&reouvrir}, {});
    gestion.ActualiserMenus();
    QTimer::singleShot(0, [&] {
        TFicheNombreBases* f = FicheNombreBasesOuverte();
        ASSERT_NE(f, nullptr);
        QApplication::setActiveWindow(f);
        for (int i = 0; i < f->ComboNombreBases()->count(); ++i)
            fin.Lignes.push_back(f->ComboNombreBases()->itemText(i).toStdString());
        fin.ValiderAuDebut = f->BtnValider()->isEnabled();
        const QSize donnee = f->size();
        f->resize(100, 60);
        QApplication::processEvents();
        for (const QWidget* b : {static_cast<QWidget*>(f->BtnValider()), static_cast<QWidget*>(f->BtnAnnuler())})
            if (!f->rect().contains(QRect(b->mapTo(f, QPoint(0, 0)), b->size())))
                fin.Coupes.push_back(b->objectName().toStdString());
        f->resize(donnee);
        f->Choisir(ANombre);
        fin.ValiderApresChoix = f->BtnValider()->isEnabled();
        QTest::mouseClick(fin.ValiderApresChoix ? f->BtnValider() : f->BtnAnnuler(), Qt::LeftButton);
    });
    reouvrir.actions().back()->trigger();
    return fin;
}

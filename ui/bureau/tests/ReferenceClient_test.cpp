// The support mail without a customer reference names none: no "Client : " followed by nothing
// in the subject, no "(Réf. client : )" beside the sender's name in its form, no empty row.

#include "foundation/rtl/String.h"
#include "host/ApplicationQt.h"
#include "ui/bureau/CourrierAssistance.h"
#include "ui/bureau/FicheEnvoiCourrierAssistance.h"

#include <QLabel>
#include <QStringList>

#include <gtest/gtest.h>

TEST(CourrierAssistance, WithoutAReferenceNoneIsNamed) {
    int argc = 1;
    char nom[] = "essai";
    char* argv[] = {nom, nullptr};
    const TApplicationQt application(argc, argv);
    const struct {
        const char16_t* Reference;
        const char* Objet;
        const char* Libelle;
    } cas[] = {{u"", "Tlx - SAV", "Nom de l'expéditeur : *"},
               {u"C-4711", "Tlx - Client : C-4711 - SAV", "Nom de l'expéditeur (Réf. client : C-4711) : *"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Objet);
        TCourrierAssistance courrier;
        courrier.InformationClient.NumeroClient = c.Reference;
        EXPECT_EQ(ToUtf8(courrier.Objet()), c.Objet);
        EXPECT_EQ(ToUtf8(courrier.CorpsHtml()).find("Référence client :") != std::string::npos, *c.Reference != 0);
        TFicheEnvoiCourrierAssistance fiche(&courrier, 0);
        QStringList libelles;
        for (const QLabel* l : fiche.findChildren<QLabel*>()) libelles << l->text();
        EXPECT_TRUE(libelles.contains(QString::fromUtf8(c.Libelle))) << libelles.join(u'|').toStdString();
    }
}

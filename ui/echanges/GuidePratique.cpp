#include "ui/echanges/GuidePratique.h"

#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/objects/InformationApplication.h"
#include "foundation/product/Version.h"
#include "foundation/registry/Registre.h"
#include "foundation/rtl/Format.h"
#include "ui/controls/ChainesQt.h"

#include <QDesktopServices>
#include <QUrl>
#include <QUrlQuery>

#include <filesystem>

namespace guide_pratique {
String DossierDocumentation = u"/usr/share/doc";
String HoteDocumentation = u"documentation.veltrane.fr";
std::function<bool(const QUrl&)> OuvrirAvecLeShell = [](const QUrl& AAdresse) {
    return QDesktopServices::openUrl(AAdresse);
};
} // namespace guide_pratique

using namespace guide_pratique;

bool CheminGuidePratique(IInformationApplication& AInformation, String& AChemin) {
    const String produit = AInformation.GetNomProduitCourt();
    const String annee = AInformation.GetAnnee();
    TRegistre registre;
    AChemin.clear();
    registre.LireClef(Format(u"Software\\Veltrane\\%s Documentation %s\\%s", produit, annee, AInformation.GetCodeLangue()),
                      u"GuidePratique", AChemin);
    if (AChemin.empty())
        AChemin = DossierDocumentation + Format(u"/%s Documentation %s/Le Guide Pratique %s %s.pdf", produit, annee,
                                                produit, annee);
    std::error_code e;
    return std::filesystem::is_regular_file(std::filesystem::path(ToUtf8(AChemin)), e);
}

bool CheminGuidePratique(String& AChemin) {
    const ComPtr<IInformationApplication> information = GetInformationApplication();
    if (!information) {
        AChemin.clear();
        return false;
    }
    return CheminGuidePratique(*information, AChemin);
}

bool OuvrirDocument(QWidget*, const String& AChemin) {
    return OuvrirAvecLeShell && OuvrirAvecLeShell(QUrl::fromLocalFile(QTexte(AChemin)));
}

String AdresseManuelEnLigne(IInformationApplication& AInformation) {
    const TypeVersion version = AInformation.GetVersion();
    QStringList numeros;
    for (size_t i = 0; i < 4; ++i) numeros << QString::number(i < version.Numeros.size() ? version.Numeros[i] : 0);
    QUrl adresse;
    adresse.setScheme(QStringLiteral("https"));
    adresse.setHost(QTexte(HoteDocumentation));
    adresse.setPath(QStringLiteral("/redirect.php"));
    // Each value encoded: a product name or a language code cannot add parameters.
    QUrlQuery requete;
    requete.addQueryItem(QStringLiteral("produit"), QTexte(AInformation.GetNomProduitCourt()));
    requete.addQueryItem(QStringLiteral("lg"), QTexte(AInformation.GetCodeLangue()));
    requete.addQueryItem(QStringLiteral("page"), QStringLiteral("Exe-Manuel"));
    requete.addQueryItem(QStringLiteral("version"), numeros.join(QLatin1Char('.')));
    adresse.setQuery(requete);
    return adresse.toString(QUrl::FullyEncoded).toStdU16String();
}

bool OuvrirManuelEnLigne(QWidget*, IInformationApplication& AInformation) {
    return OuvrirAvecLeShell &&
           OuvrirAvecLeShell(QUrl(QTexte(AdresseManuelEnLigne(AInformation)), QUrl::StrictMode));
}

bool OuvrirGuidePratique(IInformationApplication& AInformation, QWidget* AFenetre) {
    String chemin;
    if (CheminGuidePratique(AInformation, chemin)) return OuvrirDocument(AFenetre, chemin);
    const String question = Format(u"Le Guide pratique de %s n'a pas été trouvé sur votre poste.\r\nSouhaitez-vous l'installer ?",
                                   AInformation.GetNomProduitCourt());
    if (MessageSimple(true, question, String(), GMS_Question, TypeBoutonsMessageSimple{BMS_Oui, BMS_Non}, nullptr, false,
                      true) != cReponseMessageSimpleOui)
        return false;
    return OuvrirManuelEnLigne(AFenetre, AInformation);
}

#include "services/progressions/FichierProgrammes.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/xml/LectureXMLBornee.h"
#include "host/ParametresProcessus.h"

#include <fstream>
#include <vector>

namespace fichier_programmes {
String& DossierEssai() {
    static String dossier;
    return dossier;
}
} // namespace fichier_programmes

void TFichierProgrammes::DefinirDossierEssai(const String& ADossier) { fichier_programmes::DossierEssai() = ADossier; }

String TFichierProgrammes::Chemin() {
    String dossier = fichier_programmes::DossierEssai();
    if (dossier.empty()) {
        dossier = CheminExecutable();
        const size_t barre = dossier.find_last_of(u'/');
        dossier = barre == String::npos ? String() : dossier.substr(0, barre + 1);
    }
    return dossier + u"Programmes.xml";
}

TDocumentXML TFichierProgrammes::Charger(const TLimitesFichierProgrammes& ALimites) {
    std::ifstream f(ToUtf8(Chemin()), std::ios::binary);
    if (!f) return {};
    f.seekg(0, std::ios::end);
    const std::streamoff taille = f.tellg();
    if (taille <= 0 || uint64_t(taille) > ALimites.TailleFichier) return {};
    f.seekg(0);
    std::string octets(size_t(taille), '\0');
    if (!f.read(octets.data(), taille)) return {};
    return TLectureXMLBornee::Charger(octets, {ALimites.TailleFichier, ALimites.Profondeur});
}

String TFichierProgrammes::LitteralXPath(const String& ATexte) {
    if (ATexte.find(u'"') == String::npos) return u"\"" + ATexte + u"\"";
    if (ATexte.find(u'\'') == String::npos) return u"'" + ATexte + u"'";
    // Both quotes: the pieces between double quotes joined with a double quote in single ones.
    String resultat = u"concat(";
    size_t debut = 0;
    for (;;) {
        const size_t guillemet = ATexte.find(u'"', debut);
        resultat += u"\"" + ATexte.substr(debut, guillemet - debut) + u"\"";
        if (guillemet == String::npos) break;
        resultat += u", '\"', ";
        debut = guillemet + 1;
    }
    return resultat + u")";
}

TListeNoeudsXML TFichierProgrammes::ElementsFils(const TNoeudXML& ANoeud) {
    TListeNoeudsXML fils;
    for (TNoeudXML e = ANoeud.FirstChild(); e; e = e.NextSibling())
        if (e.NodeType() == ntElement) fils.push_back(e);
    return fils;
}

String TFichierProgrammes::TexteDescriptif(const String& ADescriptif) {
    String texte;
    texte.reserve(ADescriptif.size());
    for (size_t i = 0; i < ADescriptif.size(); ++i) {
        const char16_t c = ADescriptif[i];
        if (c == u'\r' || c == u'\n') {
            texte += u"<br/>";
            if (c == u'\r' && i + 1 < ADescriptif.size() && ADescriptif[i + 1] == u'\n') ++i;
        } else {
            texte += c;
        }
    }
    return texte;
}

std::vector<String> TFichierProgrammes::Niveaux(const TDocumentXML& ADocument) {
    std::vector<String> niveaux;
    if (!ADocument) return niveaux;
    for (const TNoeudXML& n : ADocument.Node().SelectNodes(u"//PROGRAMMES/NIVEAU")) {
        String libelle;
        if (n.LireAttribut(u"Libelle", libelle)) niveaux.push_back(libelle);
    }
    return niveaux;
}

TListeNoeudsXML TFichierProgrammes::Matieres(const TDocumentXML& ADocument, const String& ANiveau) {
    if (!ADocument) return {};
    return ADocument.Node().SelectNodes(u"//PROGRAMMES/NIVEAU[@Libelle=" + LitteralXPath(ANiveau) + u"]/MATIERE");
}

TNoeudXML TFichierProgrammes::Matiere(const TDocumentXML& ADocument, const String& ANiveau, const String& AMatiere) {
    if (!ADocument) return {};
    return ADocument.Node().SelectSingleNode(u"//PROGRAMMES/NIVEAU[@Libelle=" + LitteralXPath(ANiveau) +
                                             u"]/MATIERE[@Libelle=" + LitteralXPath(AMatiere) + u"]");
}

void TFichierProgrammes::Parcourir(const TNoeudXML& AMatiere, uint32_t ARacine,
                                   const std::function<uint32_t(const String&, uint32_t)>& ADossier,
                                   const std::function<void(const String&, const String*, uint32_t)>& AContenu) {
    auto contenu = [&](const TNoeudXML& AElement, uint32_t ADossierCible) {
        String descriptif;
        const bool avecDescriptif = AElement.LireAttribut(u"Descriptif", descriptif);
        if (avecDescriptif) descriptif = TexteDescriptif(descriptif);
        AContenu(AElement.GetAttribute(u"Libelle"), avecDescriptif ? &descriptif : nullptr, ADossierCible);
    };
    for (const TNoeudXML& theme : ElementsFils(AMatiere)) {
        const uint32_t dossierTheme = ADossier(theme.GetAttribute(u"Libelle"), ARacine);
        for (const TNoeudXML& partie : ElementsFils(theme)) {
            const String titre = partie.GetAttribute(u"Libelle");
            const uint32_t cible = titre.empty() ? dossierTheme : ADossier(titre, dossierTheme);
            for (const TNoeudXML& c : ElementsFils(partie)) {
                const TListeNoeudsXML groupe = ElementsFils(c);
                if (groupe.empty())
                    contenu(c, cible);
                else
                    for (const TNoeudXML& d : groupe) contenu(d, cible);
            }
        }
    }
}

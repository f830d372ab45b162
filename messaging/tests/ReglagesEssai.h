#pragma once
// The application parameters of a test, one document in memory registered in the service
// locator for the test's life, and a private settings store in a folder of the test.

#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/registry/Registre.h"
#include "foundation/xml/DocumentXML.h"
#include "host/ModeCommit.h"

#include <filesystem>
#include <unistd.h>

namespace essai_reglages {

class TReglagesEssai : public TObjetInterfacable, public virtual IPersistanceParametresApplicatif {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IPersistanceParametresApplicatif)
public:
    TReglagesEssai() : TObjetInterfacable(false) {
        Document.LoadXML(u"<ROOT/>");
        TSingletonDictionnaireExtensions::AjouterExtension(IPersistanceParametresApplicatif::IID, this);
    }
    ~TReglagesEssai() override { TSingletonDictionnaireExtensions::SupprimerExtension(IPersistanceParametresApplicatif::IID); }
    // <ASection><ANom>AValeur</ANom></ASection>, the section made when missing.
    void Definir(const String& ASection, const String& ANom, const String& AValeur) {
        const TNoeudXML racine = Document.DocumentElement();
        TNoeudXML section = racine.SelectSingleNode(ASection);
        if (!section) section = racine.AppendChild(Document.CreateElement(ASection));
        if (TNoeudXML ancien = section.SelectSingleNode(ANom)) section.RemoveChild(ancien);
        section.AppendChild(Document.CreateElement(ANom)).SetText(AValeur);
    }
    bool Enregistrer() override {
        ++Enregistrements;
        return EnregistrementPossible;
    }
    void Charger() override {}
    void GetRacine(TNoeudXML& ANoeud) override { ANoeud = Document.DocumentElement(); }
    bool ChercherNoeud(const String& ASection, TNoeudXML& ANoeud, int32_t& AVersion, bool& ARecupere) override {
        ANoeud = Document.DocumentElement().SelectSingleNode(ASection);
        AVersion = ANoeud ? StrToIntDef(ANoeud.GetAttribute(u"VERSION"), 1) : 0;
        ARecupere = false;
        return bool(ANoeud);
    }
    void DonnerNoeud(const String& ASection, int32_t AVersion, TNoeudXML& ANoeud, bool ARecreer) override {
        const TNoeudXML racine = Document.DocumentElement();
        ANoeud = racine.SelectSingleNode(ASection);
        if (ANoeud && ARecreer) {
            racine.RemoveChild(ANoeud);
            ANoeud = {};
        }
        if (!ANoeud) ANoeud = racine.AppendChild(Document.CreateElement(ASection));
        if (AVersion) ANoeud.SetAttribute(u"VERSION", IntToStr(AVersion));
    }

    TDocumentXML Document = TDocumentXML::Creer();
    int Enregistrements = 0;
    bool EnregistrementPossible = true;
};

// The settings store in a folder of the test, the default one given back at the end.
class TRegistreEssai {
public:
    TRegistreEssai() {
        Dossier = std::filesystem::temp_directory_path() / ("tlx-registre-messagerie-" + std::to_string(getpid()));
        std::filesystem::remove_all(Dossier);
        DefinirDossierRegistre(CheminDeSysteme(Dossier.string()));
    }
    ~TRegistreEssai() {
        DefinirDossierRegistre(String());
        std::filesystem::remove_all(Dossier);
    }
    std::filesystem::path Dossier;
};

} // namespace essai_reglages

#pragma once
// A base file that only lends and takes back its TFichierReseau, has a name, copies itself
// and adds itself to a zip: what the read providers and the companion-file operations use.

#include "data/persistence/CompresseurZip.h"
#include "data/persistence/FichierNetBase.h"
#include "foundation/serialisation/Erreur.h"

#include <functional>

class TFichierNetBaseEssai : public TObjetInterfacable, public virtual IFichierNetBase {
    TLX_CLASS(TFichierNetBaseEssai, TObjetInterfacable)
    TLX_INTERFACES(IFichierNetBase)
public:
    TFichierNetBaseEssai() : TObjetInterfacable(false) {}

    void SetNom(const String& ANom) override { Nom = ANom; }
    String GetNom() override { return Nom; }
    String GetNomAffichage() override { return Nom; }
    void Renommer(const String& ANom, bool, ComPtr<IResultat>&) override { Nom = ANom; }
    bool GereFichiersAnnexes() override { return true; }
    int32_t GetGenre() override { return 0; }
    bool PeutSupprimerHomonymes() override { return true; }
    TFichierReseau* GetFichierReseau() override { return FichierReseau; }
    void SetFichierReseau(TFichierReseau* AFichier) override { FichierReseau = AFichier; }
    void CopierVers(const String& ACible, ComPtr<IResultat>& AResultat) override {
        Copies.push_back(ACible);
        if (!ErreurCopie.empty()) AResultat = ComPtr<IResultat>(new TErreur(ErreurCopie));
    }
    void CopierJournalVers(const String& ACible, bool, ComPtr<IResultat>&) override {
        Copies.push_back(ACible);
    }
    void EcrireDansFormatter(TBinaryFormatterWithSize*) override {}
    bool AjouterAuZip(TCompresseurZip* ACompresseur) override {
        if (Zip) return Zip(ACompresseur);
        return ACompresseur->AjouterFichier(Nom, false);
    }
    void Creer(TModeOuvertureFichier, ComPtr<IResultat>&) override {}
    void Ouvrir(TModeOuvertureFichier, bool, ComPtr<IResultat>&) override {}
    void FermerFichier() override {}
    void FlushFichier() override {}
    void Reouvrir(bool) override {}
    void EnregistrerNetDonnee(TCustomNetDonnee*) override {}
    bool EcrituresEnAttente() override { return false; }
    void EcrireCommandes(std::span<const TypeCommandeSerialisee>) override {}
    void SetInvocateurs(TGestionnaireInvocateursMultiples*) override {}
    void LireTout(std::vector<String>&, IProgression*, ComPtr<IResultat>&) override {}
    void EcrireTout(TNetBase*, IProgression*, ComPtr<IResultat>&, bool) override {}

    String Nom;
    TFichierReseau* FichierReseau = nullptr;
    std::vector<String> Copies;
    String ErreurCopie;
    std::function<bool(TCompresseurZip*)> Zip;
};

#pragma once
// A base file that only lends and takes back its TFichierReseau, has a name, copies itself
// and adds itself to a zip: what the read providers and the companion-file operations use.

#include "data/persistence/CompresseurZip.h"
#include "data/persistence/ExceptionNet.h"
#include "data/persistence/FichierNetBase.h"
#include "data/persistence/NetDonnee.h"
#include "data/persistence/NetFormatter.h"
#include "foundation/files/File.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Erreur.h"

#include <functional>
#include <set>

class TFichierNetBaseEssai : public TObjetInterfacable,
                             public virtual IFichierNetBase,
                             public virtual IFichierNetBaseFormatter {
    TLX_CLASS(TFichierNetBaseEssai, TObjetInterfacable)
    TLX_INTERFACES(IFichierNetBase, IFichierNetBaseFormatter)
public:
    TFichierNetBaseEssai() : TObjetInterfacable(false) {}

    void SetNom(const String& ANom) override { Nom = ANom; }
    String GetNom() override { return Nom; }
    String GetNomAffichage() override { return Nom; }
    IBinaryFormatter* GetFormatter() override { return FichierReseau ? FichierReseau->Formatter() : nullptr; }
    void Renommer(const String& ANom, bool, ComPtr<IResultat>& AResultat) override {
        if (RenommageRefuse) {
            Nom = u"?";
            AResultat = ComPtr<IResultat>(new TErreur(u"refusé"));
        } else {
            Nom = ANom;
        }
    }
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
    void Creer(TModeOuvertureFichier AMode, ComPtr<IResultat>& AResultat) override {
        Ouverture(u"Creer", AMode, AResultat);
    }
    void Ouvrir(TModeOuvertureFichier AMode, bool AVerrou, ComPtr<IResultat>& AResultat) override {
        Ouverture(AVerrou ? u"OuvrirVerrou" : u"Ouvrir", AMode, AResultat);
    }
    void FermerFichier() override {
        Journal.push_back(u"Fermer");
        FichierReseau = nullptr;
        Propre.reset();
    }
    void FlushFichier() override {
        Journal.push_back(u"Flush");
        if (FlushRefuse)
            throw EExceptionEcritureFichierPhysique(ComPtr<IResultat>(new TErreur(u"disque")).get());
    }
    void Reouvrir(bool) override {}
    void EnregistrerNetDonnee(TCustomNetDonnee* ADonnee) override {
        Journal.push_back(u"Bloc " + ADonnee->NomDonnee());
    }
    bool EcrituresEnAttente() override { return EnAttente; }
    void EcrireCommandes(std::span<const TypeCommandeSerialisee>) override {}
    void SetInvocateurs(TGestionnaireInvocateursMultiples*) override {}
    void LireTout(std::vector<String>& ANomsTables, IProgression*, ComPtr<IResultat>& AResultat) override {
        Journal.push_back(FichierReseau && FichierReseau != Propre.get() ? u"LireTout copie" : u"LireTout");
        ANomsTables = TablesLues;
        if (SurLireTout) SurLireTout(AResultat);
    }
    // Writes "BASE" into the open file.
    void EcrireTout(TNetBase* ASource, IProgression*, ComPtr<IResultat>& AResultat, bool) override {
        Journal.push_back(ASource ? u"EcrireTout source" : u"EcrireTout");
        if (SurEcrireTout) SurEcrireTout(AResultat);
        if (FichierReseau) FichierReseau->Stream()->Write("BASE", 4);
    }

    void Ouverture(const String& AOperation, TModeOuvertureFichier AMode, ComPtr<IResultat>& AResultat) {
        Journal.push_back(AOperation + u" " + String(1, char16_t(u'0' + AMode)));
        if (ModesRefuses.count(AMode)) {
            AResultat = ComPtr<IResultat>(new TErreur(u"verrouillé"));
            return;
        }
        // An open file when the name is one on disk (or to be created).
        const bool creer = AOperation == u"Creer";
        if (Nom.empty() || (!creer && !TFile::Exists(Nom))) return;
        Propre = std::make_unique<TFichierReseau>(Nom, false, creer, creer, nullptr, AMode);
        FichierReseau = Propre.get();
    }

    String Nom;
    std::vector<String> Journal;
    std::set<TModeOuvertureFichier> ModesRefuses;
    bool RenommageRefuse = false;
    bool EnAttente = false;
    bool FlushRefuse = false;
    TFichierReseau* FichierReseau = nullptr;
    std::vector<String> Copies;
    String ErreurCopie;
    std::function<bool(TCompresseurZip*)> Zip;
    std::vector<String> TablesLues;
    std::function<void(ComPtr<IResultat>&)> SurLireTout;
    std::function<void(ComPtr<IResultat>&)> SurEcrireTout;
    std::unique_ptr<TFichierReseau> Propre;
};

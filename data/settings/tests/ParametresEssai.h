#pragma once
// What the settings tests share: one copy of the settings blocks of a base, built in the
// schema's order, and a persistence link that records what the blocks publish. A test clock
// fixes today (1 March 2025) so that the year's defaults do not depend on the day the tests
// run.

#include "data/settings/ParametresBrv_AbsenceEleve.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Brevet.h"
#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Contact.h"
#include "data/settings/ParametresBrv_DEP.h"
#include "data/settings/ParametresBrv_ExportNotanet.h"
#include "data/settings/ParametresBrv_GEP.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Identite.h"
#include "data/settings/ParametresBrv_Impression.h"
#include "data/settings/ParametresBrv_Kelvora.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "data/settings/ParametresBrv_Monoposte.h"
#include "data/settings/ParametresBrv_Notation.h"
#include "data/settings/ParametresBrv_Previsionnel.h"
#include "data/settings/ParametresBrv_Ressources.h"
#include "data/settings/ParametresBrv_Site.h"
#include "data/settings/ParametresBrv_Statistiques.h"
#include "data/settings/ParametresBrv_TachesAuto.h"
#include "data/settings/ReinitialisationParametres.h"
#include "data/xi/Publisher.h"
#include "foundation/serialisation/CustomParametre.h"
#include "foundation/serialisation/Parametres.h"

#include <vector>

namespace essai_parametres {

inline TDateTime Aujourdhui() {
    return EncodeDate(2025, 3, 1) + 0.5;
}

// Fixes today while it lives.
struct THorlogeFixe {
    THorlogeFixe() { DefinirHorloge(&Aujourdhui); }
    ~THorlogeFixe() { DefinirHorloge(nullptr); }
};

// One published change.
struct TEnregistrement {
    String Etiquette;
    uint32_t Operation;
    std::vector<ComPtr<ICustomParametre>> Parametres;

    // The value published under a key; null when absent.
    TCustomParametre* Parametre(StringView ANom) const {
        for (const auto& p : Parametres)
            if (p->GetNom() == ANom) return p->GetParametre();
        return nullptr;
    }
};

// Records the changes of one block; a base that is loading records nothing.
class TLienEssai : public TObjetInterfacable, public virtual IPersistanceParametresBase {
    TLX_CLASS(TLienEssai, TObjetInterfacable)
    TLX_INTERFACES(IPersistanceParametresBase)
public:
    TLienEssai(String AEtiquette, std::vector<TEnregistrement>* AJournal)
        : TObjetInterfacable(false), FEtiquette(std::move(AEtiquette)), FJournal(AJournal) {}

    void AvantModification() override { ++Sauvegardes; }
    void EnregistrerModification(uint32_t AIndex, std::span<const ComPtr<ICustomParametre>> AParametres) override {
        FJournal->push_back({FEtiquette, AIndex, {AParametres.begin(), AParametres.end()}});
    }
    bool SansEnregistrement() override { return Chargement; }
    // Forced changes are recorded while loading too.
    void EnregistrerModificationForcee(uint32_t AIndex, std::span<const ComPtr<ICustomParametre>> AParametres) override {
        FJournal->push_back({FEtiquette, AIndex, {AParametres.begin(), AParametres.end()}});
        ++Forcees;
    }
    const String& Etiquette() const { return FEtiquette; }

    int32_t Sauvegardes = 0;
    int32_t Forcees = 0;
    bool Chargement = false;

private:
    String FEtiquette;
    std::vector<TEnregistrement>* FJournal;
};

// The settings blocks of one base, in the order the schema creates them.
struct TCopieParametres {
    TParametresAbsenceEleve AbsenceEleve;
    TParametresBrevet Brevet;
    TParametresContact Contact;
    TParametresDEP DEP;
    TParametresExportNotanet ExportNotanet;
    TParametresGEP GEP;
    TParametresGrille Grille;
    TParametresAnnee Annee{&Grille};
    TParametresCalculateur Calculateur{&Grille};
    TParametresConfiguration Configuration{&Annee};
    TParametresIdentite Identite;
    TParametresImpression Impression;
    TParametresLibelle Libelle{&Grille};
    TParametresMonoposte Monoposte;
    TParametresNotation Notation;
    TParametresPrevisionnel Previsionnel;
    TParametresKelvora Kelvora;
    TParametresRessources Ressources;
    TParametresSite Site;
    TParametresStatistiques Statistiques;
    TParametresTachesAuto TachesAuto;

    std::vector<TParametresBrv*> Blocs() {
        return {&AbsenceEleve, &Brevet,   &Contact,      &DEP,          &ExportNotanet, &GEP,       &Grille,
                &Annee,        &Calculateur, &Configuration, &Identite, &Impression,    &Libelle,   &Monoposte,
                &Notation,     &Previsionnel, &Kelvora,     &Ressources,   &Site,          &Statistiques, &TachesAuto};
    }
    // The blocks that have a stored form, and so a tag and a link.
    std::vector<TParametresBrv*> BlocsStockes() {
        std::vector<TParametresBrv*> blocs;
        for (TParametresBrv* b : Blocs())
            if (!b->Etiquette().empty()) blocs.push_back(b);
        return blocs;
    }
    TParametresBrv* Bloc(StringView AEtiquette) {
        for (TParametresBrv* b : Blocs())
            if (b->Etiquette() == AEtiquette) return b;
        return nullptr;
    }
    void Reinitialiser() {
        TypeBlocsParametres blocs;
        blocs.AbsenceEleve = &AbsenceEleve;
        blocs.Grille = &Grille;
        blocs.Annee = &Annee;
        blocs.Brevet = &Brevet;
        blocs.Calculateur = &Calculateur;
        blocs.Configuration = &Configuration;
        blocs.Contact = &Contact;
        blocs.DEP = &DEP;
        blocs.ExportNotanet = &ExportNotanet;
        blocs.GEP = &GEP;
        blocs.Identite = &Identite;
        blocs.Impression = &Impression;
        blocs.Libelle = &Libelle;
        blocs.Monoposte = &Monoposte;
        blocs.Notation = &Notation;
        blocs.Previsionnel = &Previsionnel;
        blocs.Kelvora = &Kelvora;
        blocs.Ressources = &Ressources;
        blocs.Site = &Site;
        blocs.Statistiques = &Statistiques;
        blocs.TachesAuto = &TachesAuto;
        ReinitialiserParametres(blocs);
    }
    // A link on every block with a stored form, recording into AJournal.
    void Lier(std::vector<TEnregistrement>& AJournal) {
        for (TParametresBrv* b : BlocsStockes()) {
            FLiens.push_back(std::make_unique<TLienEssai>(b->Etiquette(), &AJournal));
            b->SetPersistance(FLiens.back().get());
        }
    }
    TLienEssai* Lien(StringView AEtiquette) {
        for (const auto& l : FLiens)
            if (l->Etiquette() == AEtiquette) return l.get();
        return nullptr;
    }
    ~TCopieParametres() {
        for (TParametresBrv* b : Blocs()) b->SetPersistance(nullptr);
    }

    std::vector<std::unique_ptr<TLienEssai>> FLiens;
};

} // namespace essai_parametres

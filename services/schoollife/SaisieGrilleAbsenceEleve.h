#pragma once
// The analyser of a grid entry for several pupils (an absence, a lateness, an exclusion from a
// course, a visit to the infirmary): which pupils the entry may touch, which are refused and
// why, whether the entry may leave an absence open or close one, and the texts that tell the
// user. It reads the base only; the services that apply an entry work on the pupils it accepts.

#include "foundation/rtl/String.h"

#include <cstdint>
#include <set>
#include <span>
#include <vector>

class TBaseXiBrv;

enum TypeRessourceAbsence : uint8_t {
    TR_Absence,
    TR_Retard,
    TR_AbsenceRepas,
    TR_Exclusion,
    TR_Infirmerie,
    TR_AbsenceInternat,
    TR_ExclusionInternat,
    TR_ExclusionDP
};

// Why a pupil is refused, in the order the texts report them.
enum TypeErreurSaisieAbsence : uint8_t {
    tESA_Stage,
    tESA_AbsOuverte,
    tESA_Absence,
    tESA_Retard,
    tESA_Exclusion
};
// A set of them, one bit per reason.
using TypeErreursSaisieAbsence = uint8_t;

struct TypeInvalidEleveSaisieAbsence {
    uint32_t NumeroEleve;
    TypeErreursSaisieAbsence Erreurs;
};

// The refusal texts of a grid entry.
class TMessageErreurSaisieGrilleAbsence {
public:
    // The text of one reason for ANbElevesConcernes refused pupils of an entry of ATypeDeSaisie
    // (AMultiSelection: the entry holds several pupils).
    static void MessageDErreurDeTypePourLaSaisie(TypeErreurSaisieAbsence AErreur,
                                                 TypeRessourceAbsence ATypeDeSaisie, String& AResultat,
                                                 int32_t ANbElevesConcernes, bool AMultiSelection);
};

class TUtilitaireBrvSaisieGrilleAbsenceEleve {
public:
    TUtilitaireBrvSaisieGrilleAbsenceEleve(TBaseXiBrv* ABaseXi, std::span<const uint32_t> AEleves,
                                           TypeRessourceAbsence ATypeDeSaisie, uint32_t APlaceDebut,
                                           uint32_t APlaceFin);

    // Classifies the pupils not classified yet (the list may have grown since the last call).
    void Analyse();
    void AjouterEleve(uint32_t AEleve) { FEleves.push_back(AEleve); }

    bool DesElevesPeuventEtreTraites() const { return !FElevesOK.empty(); }
    bool DesElevesSontEnErreur() const { return !FElevesEnErreur.empty(); }
    // Ascending.
    void ElevesATraiter(std::vector<uint32_t>& AEleves) const {
        AEleves.assign(FElevesOK.begin(), FElevesOK.end());
    }
    const std::vector<TypeInvalidEleveSaisieAbsence>& ErreursParEleve() const { return FErreursParEleve; }

    // Whether the absence just made by the entry may be left open.
    bool OuvrirLAbsenceEstAutorise(uint32_t ANumeroAbsence);
    // Whether the entry's span may be opened.
    bool OuvrirLAbsenceEstAutorise();
    // Whether the entry may close the pupil's open absence.
    bool FermerLAbsenceEstAutorise();

    void MessageErreur(String& AMessage) const;
    void MessageWarning(String& AMessage) const;
    void MessageOuvrirAbsence(String& AMessage) const;
    void MessageFermerAbsence(String& AMessage) const;

private:
    void AjouterErreur(uint32_t AEleve, TypeErreurSaisieAbsence AErreur);
    bool EstExcluEntre(uint32_t AEleve, uint32_t APremiere, uint32_t ADerniere) const;
    bool EstEnStageEntre(uint32_t AEleve, uint32_t APremiere, uint32_t ADerniere) const;
    // The span may be left open (one pupil, one place, not after now, in the year, after the
    // pupil's last lateness, neither excluded nor in internship since).
    bool OuvertureAutoriseeSur(uint32_t ADebut, uint32_t AFin);

    TBaseXiBrv* FBaseXi;
    TypeRessourceAbsence FTypeDeSaisie;
    std::vector<uint32_t> FEleves;
    uint32_t FPlaceDebut;
    uint32_t FPlaceFin;
    std::set<uint32_t> FElevesOK;
    std::set<uint32_t> FElevesEnErreur;
    std::vector<TypeInvalidEleveSaisieAbsence> FErreursParEleve;
};

#pragma once
// The parents' meetings: one teacher and the family of one pupil during a session, each side
// with its wish, and what the meetings calculator keeps of its placing (state, start, best
// start found, failure reason). Times are minutes after midnight; 1440 means not placed.
//
// A new meeting names the first reserved teacher, which the table refuses: the caller must
// give it a real one.

#include "data/valuetypes/AvisEtVoeux.h"
#include "data/valuetypes/EnumerationsCours.h"
#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiEleve;
class TXiProfesseur;
class TXiSessionRencontre;

// A start time of a meeting that is not placed.
inline constexpr uint32_t PlaceRencontreNonPlacee = 1440;

struct TypeRencontre {
    uint32_t Ident;
    uint32_t NumeroSessionRencontre;
    uint32_t NumeroEleve;
    uint32_t NumeroProfesseur;
    uint32_t RaisonEchec;
    uint32_t Place; // start, minutes after midnight
    uint32_t Duree; // minutes
    uint32_t MeilleurePlace;
    int32_t NonUrgence;
    TypeEtatCours Etat;
    TypeVoeuRencontre VoeuEleve;
    TypeVoeuRencontre VoeuProfesseur;
    bool EstExtraite;
    bool EstIndispensable;
    bool CreationManuelle;
};
TLX_RECORD(TypeRencontre, Ident, NumeroSessionRencontre, NumeroEleve, NumeroProfesseur, RaisonEchec, Place,
           Duree, MeilleurePlace, NonUrgence, Etat, VoeuEleve, VoeuProfesseur, EstExtraite, EstIndispensable,
           CreationManuelle)

class TXiRencontre_Base : public TXiClientServeur<TypeRencontre> {
    TLX_CLASS(TXiRencontre_Base, TXiClientServeur<TypeRencontre>)
public:
    TXiRencontre_Base(TXiEleve* AEleves, TXiProfesseur* AProfesseurs, TXiSessionRencontre* ASessions);

    void DeclarerReferencements() override;
    void DeclarerValeursInterdites() override;

    TIndexComparaison<TypeRencontre>* IndexSessionEleveProfesseur;
    TIndexComparaison<TypeRencontre>* IndexEleveSessionProfesseur;
    TIndexComparaison<TypeRencontre>* IndexProfesseurSessionEleve;
    // Within a session: the extraction first, then by state, then by urgency.
    TIndexComparaison<TypeRencontre>* IndexSessionExtractionEtat;

protected:
    TXiEleve* FEleves;
    TXiProfesseur* FProfesseurs;
    TXiSessionRencontre* FSessions;
};

class TXiRencontre : public TXiRencontre_Base {
    TLX_CLASS(TXiRencontre, TXiRencontre_Base)
public:
    using TXiRencontre_Base::TXiRencontre_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRencontre(FEleves, FProfesseurs, FSessions);
    }
    void RemplirArticleDefaut(TypeRencontre& ARecord) override;

    // By extraction, state and urgency.
    std::vector<uint32_t> NumerosRencontresDeLaSession(uint32_t ASession) {
        return NumerosParChamp(IndexSessionExtractionEtat, &TypeRencontre::NumeroSessionRencontre, ASession);
    }
    // By session, teacher.
    std::vector<uint32_t> NumerosRencontresDeLEleve(uint32_t AEleve) {
        return NumerosParChamp(IndexEleveSessionProfesseur, &TypeRencontre::NumeroEleve, AEleve);
    }
    // By session, pupil.
    std::vector<uint32_t> NumerosRencontresDuProfesseur(uint32_t AProfesseur) {
        return NumerosParChamp(IndexProfesseurSessionEleve, &TypeRencontre::NumeroProfesseur, AProfesseur);
    }
    // By pupil.
    std::vector<uint32_t> NumerosRencontresDuProfesseurEnSession(uint32_t AProfesseur, uint32_t ASession);
    // By teacher.
    std::vector<uint32_t> NumerosRencontresDeLEleveEnSession(uint32_t AEleve, uint32_t ASession);
    // The pupil's meetings in the session, with that teacher only when AProfesseur is not 0.
    std::vector<uint32_t> NumerosRencontresDeSessionEleveProfesseur(uint32_t ASession, uint32_t AEleve,
                                                                    uint32_t AProfesseur);

    // The meeting ends after the next full hour following its start; False when the meeting
    // or its session is missing.
    bool DepasseLHeure(uint32_t ARencontre) const;
    // Imposed or placed, and starting before ADebut or ending after AFin.
    bool EstPlaceeHorsPlage(uint32_t ARencontre, uint32_t ADebut, uint32_t AFin) const;
    // Either side wants no meeting, or both find it optional. Raises for a missing meeting.
    bool EstSansDemande(uint32_t ARencontre) const;
    // The rank of the pair of wishes, 0 (both indispensable) to 7. Raises for a missing meeting.
    int32_t PrioriteDesVoeux(uint32_t ARencontre) const;
    // The day of its session; raises when the meeting or the session is missing.
    TDateTime JourDeLaRencontre(uint32_t ARencontre) const;
    uint32_t NombreRencontresIndispensables() const;
};

#pragma once
// The parents' meeting sessions: one day and a span of minutes of it during which teachers
// meet families one short meeting after another, with what the meetings calculator needs to
// place them. Times of day are minutes after midnight (1020 is 17:00), durations minutes.

#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TParametresAnnee;
class TXiPeriodeCalendrier;

enum TypeGenreChoixMatiereRencontre : uint8_t {
    GCMR_LaPlusEnseignee,
    GCMR_Toutes,
    GCMR_PreferentielleProf,
    GCMR_NMatieresNRencontres
};
TLX_ENUM(TypeGenreChoixMatiereRencontre, GCMR_LaPlusEnseignee, GCMR_Toutes, GCMR_PreferentielleProf,
         GCMR_NMatieresNRencontres)

enum TypeGenreChoixClasseRencontre : uint8_t { GCCR_SelonContexte, GCCR_ALaDateRencontre, GCCR_Toutes };
TLX_ENUM(TypeGenreChoixClasseRencontre, GCCR_SelonContexte, GCCR_ALaDateRencontre, GCCR_Toutes)

struct TypeSessionRencontre {
    uint32_t Ident;
    String Libelle; // unique
    TDateTime Jour;
    uint32_t DebutSession; // minutes after midnight
    uint32_t Duree;        // minutes
    uint32_t NumeroPeriodeCalendrier;
    uint32_t DureeRencontreParDefaut;
    uint32_t DureeInterRencontresProfesseurs;
    uint32_t DureeInterRencontresResponsables;
    bool DoublerDureeRencontreParDefaut;
    bool AvecCoursExceptionnels;
    TypeGenreChoixMatiereRencontre ChoixMatiereRencontre;
    TypeGenreChoixClasseRencontre ChoixClasseRencontre;
};
TLX_RECORD(TypeSessionRencontre, Ident, Libelle, Jour, DebutSession, Duree, NumeroPeriodeCalendrier,
           DureeRencontreParDefaut, DureeInterRencontresProfesseurs, DureeInterRencontresResponsables,
           DoublerDureeRencontreParDefaut, AvecCoursExceptionnels, ChoixMatiereRencontre,
           ChoixClasseRencontre)

class TXiSessionRencontre_Base : public TXiClientServeur<TypeSessionRencontre> {
    TLX_CLASS(TXiSessionRencontre_Base, TXiClientServeur<TypeSessionRencontre>)
public:
    TXiSessionRencontre_Base(TParametresAnnee* AAnnee, TXiPeriodeCalendrier* APeriodes);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeSessionRencontre>* IndexLibelle; // unique
    TIndexComparaison<TypeSessionRencontre>* IndexJour;
    TIndexComparaison<TypeSessionRencontre>* IndexPeriode;

protected:
    TParametresAnnee* FAnnee;
    TXiPeriodeCalendrier* FPeriodes;
};

class TXiSessionRencontre : public TXiSessionRencontre_Base {
    TLX_CLASS(TXiSessionRencontre, TXiSessionRencontre_Base)
public:
    using TXiSessionRencontre_Base::TXiSessionRencontre_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiSessionRencontre(FAnnee, FPeriodes); }
    // Today within the school year, at 17:00 for two hours, meetings of five minutes, over the
    // whole-year calendar period.
    void RemplirArticleDefaut(TypeSessionRencontre& ARecord) override;

    std::vector<uint32_t> NumerosSessionsDeLaPeriode(uint32_t APeriode) {
        return NumerosParChamp(IndexPeriode, &TypeSessionRencontre::NumeroPeriodeCalendrier, APeriode);
    }
    // Raises EExceptionArticleInexistant for a missing session.
    TDateTime JourDeLaSession(uint32_t ASession) const {
        return GetArticleExistant(ASession)->Contenu().Jour;
    }
    // The sessions whose day, compared in whole days, is before ADebut's or after AFin's; by
    // number.
    std::vector<uint32_t> NumerosSessionsHorsPeriode(TDateTime ADebut, TDateTime AFin) const;

    // AJour (a date) brought into the year: past the last date it becomes the last date, then
    // before the first date the first date, so that the first date wins when they cross.
    static TDateTime JourDansLAnnee(TDateTime AJour, TDateTime APremiereDate, TDateTime ADerniereDate);
};

#pragma once
// Reference lists for the tests and the fuzz seeds: public holidays, sequences of the day and
// sequence displays of the grid, and a slot of absence entry.

#include "foundation/rtl/DateTime.h"
#include "storedtables/tables/NetTableBrv_JourFerie.h"
#include "storedtables/tables/NetTableBrv_Sequences.h"
#include "storedtables/tests/BaseBrvEssai.h"

namespace references_essai {

// Two holidays, their dates with a fraction of a day (kept bit for bit), one without a label.
inline void RemplirJoursFeriesEssai(TBaseXiBrvEssai& B) {
    TypeJourFerie toussaint{0, TDateTime(46327.0), TDateTime(46335.999988426), u"Toussaint"};
    TypeJourFerie armistice{0, TDateTime(46337.25), TDateTime(46337.75), u""};
    B.XiJourFerie()->CreerArticle(toussaint);
    B.XiJourFerie()->CreerArticle(armistice);
}

// The idents of the rows made by RemplirSequencesEssai, and the night slot as it was made.
struct TypeSequencesEssai {
    uint32_t Matin = 0;
    uint32_t Grille = 0;
    uint32_t Nuit = 0;
    uint32_t S3 = 0;
    TypeSequenceAbsence LigneNuit{};
};

// A sequence deleted before the one kept, so that idents and numbers part; a display of the
// grid; a night slot of absence entry beside the predefined ones.
inline TypeSequencesEssai RemplirSequencesEssai(TBaseXiBrvEssai& B) {
    TypeSequencesEssai r;
    TypeSequencePlaces jetable{0, u"JJ", 0, 1};
    B.XiSequence()->Supprimer(B.XiSequence()->CreerArticle(jetable));
    TypeSequencePlaces matin{0, u"AM", 2, 3};
    r.Matin = B.XiSequence()->IdentDeNumero(B.XiSequence()->CreerArticle(matin));
    TypeSequenceGrille grille{0, u"Après-midi", {}};
    grille.AffichageSequence[PourImpression] = true;
    r.Grille = B.XiSequenceGrille()->IdentDeNumero(B.XiSequenceGrille()->CreerArticle(grille));
    TXiSequenceAbsence& sequencesAbsence = *B.XiSequenceAbsence();
    TypeSequenceAbsence& nuit = r.LigneNuit;
    sequencesAbsence.RemplirArticleDefaut(nuit);
    nuit.CodeSequence = u"N1";
    nuit.HeureDebutSequence = TDateTime(0.875);
    nuit.HeureFinSequence = TDateTime(0.9375);
    nuit.ChaineHeureDebut = u"21H00";
    nuit.ChaineHeureFin = u"22H30";
    nuit.GenreSequence = SeqNuit;
    r.Nuit = sequencesAbsence.IdentDeNumero(sequencesAbsence.CreerArticle(nuit));
    r.S3 = sequencesAbsence.IdentDeNumero(sequencesAbsence.SequenceDeCode(u"S3"));
    return r;
}

} // namespace references_essai

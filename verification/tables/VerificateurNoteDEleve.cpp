#include "verification/tables/VerificateurNoteDEleve.h"

#include "data/valuetypes/Notes.h"
#include "declarations/assessment/ServicesNotesEleves.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Format.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/visu/RequetesVisuEleve.h"
#include "queries/visu/RequetesVisuNotes.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_NoteDEleve.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"

TLX_CLASS_IMPL(TVerificateurNoteDEleve_Base)
TLX_CLASS_IMPL(TVerificateurNoteDEleve)
TLX_CLASS_IMPL(TVerificateurCoherenceDateDeNoteDEleve)
TLX_VERIFICATEUR_TABLE(TVerificateurNoteDEleve, TXiNoteDEleve)

void TVerificateurNoteDEleve_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroEleve", u"NumeroDevoir"});
}

void TVerificateurNoteDEleve::AjouterVerificateurs() {
    TVerificateurNoteDEleve_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurCoherenceDateDeNoteDEleve);
}

void TVerificateurCoherenceDateDeNoteDEleve::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                    ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TBaseXiBrv* base = BaseXiBrv();
    const TypeNoteDEleve note = Article<TypeNoteDEleve>(ANumeroArticle);
    TypeDevoir devoir;
    if (!base->XiDevoir()->TryLireArticle(note.NumeroDevoir, devoir)) return;
    if (base->RequetesEleve()->ClasseDeLEleveALaDate(note.NumeroEleve, DateOf(devoir.DateDevoir)) != 0) return;
    AResultat = new TErreur(Format(u"Vérification > L'élève %s a une note (%s) mais pas de classe à la date du devoir %s ",
                                   base->RequetesVisuEleve()->LibelleEleve(note.NumeroEleve, MNP_Nom_Prenom),
                                   base->RequetesVisuCalculMoyenne()->TexteNote(note.Note, false, true),
                                   base->RequetesVisuDevoir()->DescriptionDevoir(note.NumeroDevoir)));
}

void TVerificateurCoherenceDateDeNoteDEleve::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                      ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    AOptions.SetArretDemande(true);
    // A real mark is the teacher's work: only the special marks are dropped (the test's
    // averages left as they are).
    if (EstNoteNumerique(Article<TypeNoteDEleve>(ANumeroArticle).Note)) return;
    TFournisseurVerification::Service<IServiceNoteDEleve>(BaseXiBrv())->Supprimer(ANumeroArticle, false);
}

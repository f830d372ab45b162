#include "verification/tables/VerificateurAnnulationCours.h"

#include "queries/absences/RequetesAbsenceRessource.h"
#include "queries/cours/RequetesAnnulationsCours.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "verification/RegistreOperationsVerificateurs.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/MessageVerification.h"

TLX_CLASS_IMPL(TVerificateurAnnulationCours_Base)
TLX_CLASS_IMPL(TVerificateurAnnulationCours)
TLX_CLASS_IMPL(TVerificateurGenreTemporaireDAnnulation)
TLX_CLASS_IMPL(TVerificateurCoursAnnulableDAnnulation)
TLX_CLASS_IMPL(TVerificateurDomaineDAnnulation)
TLX_CLASS_IMPL(TVerificateurCauseAnnulationTjsValable)
TLX_VERIFICATEUR_TABLE(TVerificateurAnnulationCours, TXiAnnulationCours)
TLX_OPERATION_VERIFICATEUR(TVerificateurAnnulationCours, VerifierSiAnnulationsInvalides)

void TVerificateurAnnulationCours_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroCours", u"NumeroCauseAnnulation"});
}

void TVerificateurAnnulationCours::AjouterVerificateurs() {
    TVerificateurAnnulationCours_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurGenreTemporaireDAnnulation);
    AjouterVerificationArticle(new TVerificateurCoursAnnulableDAnnulation);
    AjouterVerificationArticle(new TVerificateurDomaineDAnnulation);
    AjouterVerificationArticle(new TVerificateurCauseAnnulationTjsValable);
}

void TVerificateurAnnulationCours::VerifierSiAnnulationsInvalides(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere) {
    auto* base = static_cast<TBaseXiBrv*>(ABaseXi);
    CorrigerUnitaire<TVerificateurAnnulationCours>(base, base->XiAnnulationCours(), AErreurMere,
                                                   {new TVerificateurCauseAnnulationTjsValable});
}

void TVerificateurGenreTemporaireDAnnulation::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                     ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TypeAnnulationCours a;
    if (BaseXiBrv()->XiAnnulationCours()->TryLireArticle(ANumeroArticle, a) && a.GenreCauseAnnulation == cacTemporaire)
        AResultat = TMessageVerification::Texte(u"Annulation temporaire restée dans la base");
}

void TVerificateurCoursAnnulableDAnnulation::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                    ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TypeAnnulationCours a;
    if (!BaseXiBrv()->XiAnnulationCours()->TryLireArticle(ANumeroArticle, a)) return;
    TypeCours c;
    if (!BaseXiBrv()->XiCours()->TryLireArticle(a.NumeroCours, c)) {
        AResultat = TMessageVerification::Texte(u"Cours non annulable : cours inexistant");
        return;
    }
    String raisons;
    if (c.StatutCours != EnseignementNormal) raisons += u"  statut invalide";
    if (c.Etat != Impose && c.Etat != Pose) raisons += u"  non placé";
    if (c.Parente == CoursPere) raisons += u"  cours père";
    if (!(a.DomaineAnnulation <= c.DomaineCours)) raisons += u"  domaine incompatible";
    if (!raisons.empty()) AResultat = TMessageVerification::Texte(u"Cours non annulable :" + raisons);
}

void TVerificateurDomaineDAnnulation::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                             ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TBaseXiBrv* base = BaseXiBrv();
    TypeAnnulationCours a;
    if (!base->XiAnnulationCours()->TryLireArticle(ANumeroArticle, a)) return;
    // Without its course a cancellation cancels nothing.
    const TypeDomaine effectif = base->XiCours()->Existe(a.NumeroCours)
                                     ? base->RequetesAnnulationsCours()->DomaineEffectifAnnulation(ANumeroArticle)
                                     : TypeDomaine{};
    if (a.DomaineAnnulation.EstVide() || !(a.DomaineAnnulation == effectif))
        AResultat = TMessageVerification::Texte(u"DomaineAnnulation");
}

void TVerificateurCauseAnnulationTjsValable::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                    ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TBaseXiBrv* base = BaseXiBrv();
    TypeAnnulationCours a;
    if (!base->XiAnnulationCours()->TryLireArticle(ANumeroArticle, a) || a.GenreCauseAnnulation != cacAbsence) return;
    TypeAbsenceRessource absence;
    TRequetesCoursDeRessource* requetes = base->RequetesCoursDeRessource();
    const auto dansLeCours = [&](TypeGenreRessource AGenre, uint32_t ARessource) {
        return requetes->ChercherAutreCoursDeRessource(AGenre, ARessource, a.NumeroCours, a.DomaineAnnulation, false, {});
    };
    // A missing absence is no longer a cause.
    bool valable = base->XiAbsenceRessource()->TryLireArticle(a.NumeroCauseAnnulation, absence) &&
                   dansLeCours(absence.GenreRessource, absence.NumeroRessource);
    const bool absenceLue = base->XiAbsenceRessource()->Existe(a.NumeroCauseAnnulation);
    if (!valable && absenceLue && absence.GenreRessource == Classe)
        for (uint32_t partie : base->XiPartieDeClasse()->NumerosPartiesDeLaClasse(absence.NumeroRessource))
            if ((valable = dansLeCours(PartieDivision, partie))) break;
    if (!valable && absenceLue && absence.GenreRessource == PartieDivision && base->XiPartieDeClasse()->Existe(absence.NumeroRessource))
        valable = dansLeCours(Classe, base->XiPartieDeClasse()->GetNumeroClasse(absence.NumeroRessource));
    if (!valable)
        AResultat = TMessageVerification::AvecNumero(u"NumeroAnnulation a probleme de validite numéro ", ANumeroArticle);
}

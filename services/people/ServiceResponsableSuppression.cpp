// A guardian's delegate status, his private identifier, his SMS recipients and his deletion.
//
// Each kind of dependant is found through the key of its table's reference to the guardian and
// goes through its owner's service; an owner not declared on this server yet refuses the whole
// deletion when there is anything for it.

#include "declarations/assessment/ServicesQuestionnaires.h"
#include "declarations/assessment/ServiceIndisponibiliteParticipantConseil.h"
#include "declarations/assessment/ServicesConseils.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/messaging/ServicesLettreEnvoyee.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/studentlife/ServicePublication.h"
#include "declarations/studentlife/ServiceRencontre.h"
#include "declarations/studentlife/ServicesSMSEnvoyes.h"
#include "declarations/studentlife/ServicesStatsInternet.h"
#include "foundation/crypto/Aleatoire.h"
#include "foundation/rtl/DateTime.h"
#include "queries/conseils/RequetesConseils.h"
#include "queries/etablissement/RequetesSconet.h"
#include "declarations/lessonbook/ServicesInternet.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/people/ServiceResponsable.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"
#include "tables/marks/TableBrv_IndisponibiliteParticipantConseil.h"
#include "tables/meetings/TableBrv_DisponibiliteRencontre.h"
#include "tables/meetings/TableBrv_RelationRencontreResponsable.h"
#include "tables/messaging/TableBrv_SMSEnvoye.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/people/TableBrv_StatsUtilisateurInternet.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"
#include "tables/timetable/TableBrv_ModificationRessource.h"
#include "tables/timetable/TableBrv_Publication.h"
#include "tables/web/TableBrv_InternetRelationActualitePublic.h"

// ---------------------------------------------------------------------------------------------
// Delegates

void TServiceResponsable::EnleverContraintesDelegue(uint32_t ANumeroResponsable,
                                                    bool ALaisserDansAnciensConseils) {
    TBaseXiBrv* b = Base();
    VerifierReferenceObligatoire(Table(), ANumeroResponsable);
    EnTransaction([&] {
        std::vector<uint32_t> convocations;
        if (ALaisserDansAnciensConseils) {
            // By each council's own day: in a session still running, the councils already held
            // are former ones and their convocations stay.
            TypeEnsembleCardinal aVenir;
            b->RequetesConseils()->ConvocationsAVenirDuConvoque(GCC_Responsable, ANumeroResponsable, aVenir,
                                                                Now());
            convocations = aVenir.Items();
        } else {
            convocations =
                b->XiConvocationConseil()->ConvocationsDeLaPersonne(ANumeroResponsable, GCC_Responsable);
        }
        SupprimerParLeurService<IServiceConvocationConseil>(*this, convocations);
        SupprimerParLeurService<IServiceIndisponibiliteParticipantConseil>(
            *this, b->XiIndisponibiliteParticipantConseil()->IndisponibilitesDuParticipant(ANumeroResponsable,
                                                                                           PC_Responsable));
    });
}

void TServiceResponsable::ChangerStatutDelegue(uint32_t ANumeroResponsable, bool AEstDelegue,
                                               bool AGestionParEleve, bool ALaisserDansAnciensConseils) {
    EnTransaction([&] {
        if (!Lire(ANumeroResponsable).EstDelegue || AEstDelegue) {
            ModifierEstDelegue(ANumeroResponsable, AEstDelegue);
            return;
        }
        // Where guardians exist only as delegates, one who stops being one goes.
        if (AGestionParEleve || Table()->NombreResponsablesDelegues() != Table()->TousLesNumeros().size()) {
            ModifierEstDelegue(ANumeroResponsable, false);
            EnleverContraintesDelegue(ANumeroResponsable, ALaisserDansAnciensConseils);
        } else {
            Supprimer(ANumeroResponsable);
        }
    });
}

ComPtr<IResultat> TServiceResponsable::ChangerStatutDelegueTableau(
    std::span<const uint32_t> ATableauResponsables, bool AEstDelegue, bool AGestionParEleve,
    bool ALaisserDansAnciensConseils, TypeOptionOperationTableau AOption) {
    return Tableau(
        ATableauResponsables, AOption,
        [&](uint32_t n) {
            ChangerStatutDelegue(n, AEstDelegue, AGestionParEleve, ALaisserDansAnciensConseils);
        },
        false, CT_ResultatsSeulement);
}

// ---------------------------------------------------------------------------------------------
// Private identifier

void TServiceResponsable::ReserverIdPrvSiNonAttribue(uint32_t ANumeroResponsable, uint32_t& AIdPrvTrouve) {
    VerifierModificationAutorisee(Table(), ANumeroResponsable);
    EnTransaction([&] {
        TypeResponsable r = Lire(ANumeroResponsable);
        bool existant = false;
        AIdPrvTrouve = Base()->RequetesSconet()->IdPrvResponsable(ANumeroResponsable, existant);
        if (existant) return;
        if (AIdPrvTrouve <= 99999 && r.IdPrv != AIdPrvTrouve + 100000) {
            r.IdPrv = AIdPrvTrouve + 100000;
            Table()->ModifierArticle(ANumeroResponsable, r);
        }
    });
}

// ---------------------------------------------------------------------------------------------
// SMS recipients

bool TServiceResponsable::DestinataireSMS(uint32_t AResponsable) const {
    TBaseXiBrv* b = Base();
    TXiRelationEleveResponsable* liens = b->XiRelationEleveResponsable();
    if (!Table()->AvecTelephonePortable(AResponsable)) return false;
    for (uint32_t n : liens->NumerosRelationsDuResponsable(AResponsable)) {
        TypeRelationEleveResponsable l;
        liens->LireArticle(n, l);
        if (l.ResponsableLegal == 1) return true;
        if (l.ResponsableLegal != 2) continue;
        const uint32_t premier = liens->ResponsableLegal1(l.NumeroEleve);
        if (premier == 0 || Table()->AdresseDifferente(premier, AResponsable)) return true;
    }
    return false;
}

void TServiceResponsable::ReinitialiserSMS(const std::set<uint32_t>* ARestriction) {
    std::vector<uint32_t> pour, contre;
    for (uint32_t g : Table()->TousLesNumeros()) {
        if (ARestriction && !ARestriction->count(g)) continue;
        (DestinataireSMS(g) ? pour : contre).push_back(g);
    }
    EnTransaction([&] {
        if (!pour.empty()) ModifierAutorisationSMSTableau(pour, true, OOT_ContinuerSiErreur);
        if (!contre.empty()) ModifierAutorisationSMSTableau(contre, false, OOT_ContinuerSiErreur);
    });
}

void TServiceResponsable::ReinitialiserDestinatairesSMS() {
    ReinitialiserSMS(nullptr);
}

void TServiceResponsable::ReinitialiserDestinatairesSMSPourResponsablesDEleves(
    std::span<const uint32_t> ATableauEleves) {
    std::set<uint32_t> gardiens;
    for (uint32_t e : ATableauEleves)
        for (uint32_t g : Base()->XiRelationEleveResponsable()->NumerosResponsablesDeLEleve(e))
            gardiens.insert(g);
    ReinitialiserSMS(&gardiens);
}

void TServiceResponsable::ReinitialiserDestinatairesSMSPourResponsables(
    std::span<const uint32_t> ATableauResponsables) {
    const std::set<uint32_t> gardiens(ATableauResponsables.begin(), ATableauResponsables.end());
    ReinitialiserSMS(&gardiens);
}

// ---------------------------------------------------------------------------------------------
// Deletion

void TServiceResponsable::Supprimer(uint32_t ANumeroResponsable) {
    VerifierReferenceObligatoire(Table(), ANumeroResponsable);
    EnTransaction([&] {
        TBaseXiBrv* b = Base();
        const uint32_t g = ANumeroResponsable;
        const TypeResponsable r = Lire(g);
        auto de = [&](TXiClientServeur_* ATable) { return ReferencantsDeLaPersonne(Table(), g, ATable); };
        SupprimerParLeurService<IServiceRelationEleveResponsable>(
            *this, b->XiRelationEleveResponsable()->NumerosRelationsDuResponsable(g));
        {
            std::vector<uint32_t> stats =
                b->XiStatsUtilisateurInternet()->NumerosParUtilisateur(Espace_Parent, g);
            for (uint32_t n : b->XiStatsUtilisateurInternet()->NumerosParUtilisateur(Mobile_Parent, g))
                stats.push_back(n);
            AppelerSiReferencants<IServiceStatsUtilisateurInternet>(
                *this, stats, [&](IServiceStatsUtilisateurInternet* s) {
                    for (uint32_t n : stats) s->Supprimer(n);
                });
        }
        SupprimerParLeurService<IServiceInternetRelationActualitePublic>(
            *this, b->XiInternetRelationActualitePublic()->NumerosRelationsDuPublic(g, InternetPublic_Parent));
        EnleverContraintesDelegue(g, false);
        SupprimerParLeurService<IServiceDisponibiliteRencontre>(
            *this, b->XiDisponibiliteRencontre()->DisponibilitesDuResponsable(g));
        {
            const std::vector<uint32_t> rencontres =
                b->XiRelationRencontreResponsable()->RencontresDuResponsable(g);
            AppelerSiReferencants<IServiceRencontre>(*this, rencontres, [&](IServiceRencontre* s) {
                s->SupprimerOuDetacherResponsableTableau(rencontres, g, OOT_AnnulerSiErreur);
            });
        }
        SupprimerParLeurService<IServiceModificationRessource>(
            *this, b->XiModificationRessource() ? de(b->XiModificationRessource()) : std::vector<uint32_t>{});
        SupprimerParLeurService<IServicePublication>(
            *this, b->XiPublication()->PublicationsDeRessource(g, ResponsableEx));
        AppelerSiReferencants<IServiceLettreEnvoyee>(
            *this, de(b->XiLettreEnvoyee()),
            [&](IServiceLettreEnvoyee* l) { l->GererSuppressionCibleOuDestinataire(GIM_Responsable, g); });
        AppelerSiReferencants<IServiceSMSEnvoye>(*this, de(b->XiSMSEnvoye()), [&](IServiceSMSEnvoye* s) {
            s->GererSuppressionCibleOuDestinataire(GIM_Responsable, g);
        });
        // The questionnaires he answered keep no trace of him.
        SupprimerParLeurService<IServiceRelationQuestionnaireRepondant>(*this, de(b->XiRelationQuestionnaireRepondant()));

        Table()->Supprimer(g);
        if (b->XiCoordonnees()->Existe(r.NumeroCoordonnees)) {
            ComPtr<IServiceCoordonnees> adresses;
            GetServiceCoordonnees(GetListeProxiesServices(), adresses);
            adresses->Supprimer(r.NumeroCoordonnees);
        }
        for (uint32_t login : {r.NumeroAuthentifiant, r.NumeroAuthentifiantENT, r.NumeroAuthentifiantCAS})
            if (b->XiAuthentifiant()->Existe(login)) Authentifiants()->Supprimer(login);
    });
}

ComPtr<IResultat> TServiceResponsable::SupprimerTableau(std::span<const uint32_t> ATableauResponsables,
                                                        TypeOptionOperationTableau AOption) {
    return Tableau(
        ATableauResponsables, AOption, [&](uint32_t n) { Supprimer(n); }, true);
}

ComPtr<IResultat> TServiceResponsable::SupprimerNonDeleguesSansEleve(TypeOptionOperationTableau AOption) {
    std::vector<uint32_t> seuls;
    for (uint32_t g : Table()->TousLesNumeros())
        if (!Table()->EstResponsableDelegue(g) &&
            Base()->XiRelationEleveResponsable()->NumerosRelationsDuResponsable(g).empty())
            seuls.push_back(g);
    return SupprimerTableau(seuls, AOption);
}

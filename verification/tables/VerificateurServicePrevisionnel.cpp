#include "verification/tables/VerificateurServicePrevisionnel.h"

#include "declarations/forecast/ServicesPrevisions.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/Format.h"
#include "queries/previsions/RequetesPrevisionnels.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationServicesPrevisionnels.h"
#include "tables/timetable/TableBrv_RelationStructureServiceClassePrev.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"
#include "verification/RegistreOperationsVerificateurs.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"
#include "verification/rules/MessageVerification.h"
#include "verification/rules/SuppressionParService.h"
#include "verification/rules/VerificationArticleBrv.h"

#include <set>

TLX_CLASS_IMPL(TVerificateurServicePrevisionnel_Base)
TLX_CLASS_IMPL(TVerificateurServicePrevisionnel)

// The rules share the service's record, its children and the deletion most corrections fall back on.
class TVerificationServicePrevisionnel : public TVerificationArticleBrv {
    TLX_CLASS(TVerificationServicePrevisionnel, TVerificationArticleBrv)
public:
    TXiServicePrevisionnel* Services() const { return BaseXiBrv()->XiServicePrevisionnel(); }
    TypeServicePrevisionnel Service(uint32_t ANumero) const {
        TypeServicePrevisionnel s{};
        Services()->TryLireArticle(ANumero, s);
        return s;
    }
    // The direct children, ascending.
    std::vector<uint32_t> Fils(uint32_t ANumero) const {
        TypeEnsembleCardinal fils;
        BaseXiBrv()->XiRelationServicesPrevisionnels()->ServicesFils(ANumero, false, fils);
        return fils.GetItems();
    }
    ComPtr<IServiceServicePrevisionnel> ServiceServices() const {
        return TFournisseurVerification::Service<IServiceServicePrevisionnel>(FBaseXi);
    }
    // The stop, the service deleted through its service.
    void Supprimer(uint32_t ANumero, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) {
        TSuppressionParService::SupprimerAvecNumero<IServiceServicePrevisionnel>(
            FBaseXi, ANumero, AOptions, AResultat, u"Suppression du ServicePrevisionnel numéro ");
    }
    // The correction of a first pass, else the deletion.
    void CorrigerOuSupprimer(uint32_t ANumero, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat,
                             const std::function<void()>& ACorrection, const char16_t* AMessage) {
        if (AOptions.NombreCorrections != 1) {
            Supprimer(ANumero, AOptions, AResultat);
            return;
        }
        ACorrection();
        AResultat = TMessageVerification::AvecNumero(AMessage, ANumero);
        AOptions.Continuer = true;
    }
};
TLX_CLASS_IMPL(TVerificationServicePrevisionnel)

class TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        TypeEnsembleCardinal fils;
        BaseXiBrv()->XiRelationServicesPrevisionnels()->ServicesFils(ANumeroArticle, false, fils);
        FNombreRelation = int32_t(fils.Count());
        TypeServicePrevisionnel s{};
        BaseXiBrv()->XiServicePrevisionnel()->TryLireArticle(ANumeroArticle, s);
        if (uint32_t(FNombreRelation) != s.NombreDeFils)
            AResultat = TMessageVerification::AvecNumero(
                u"Nombre de fils incohérent pour le ServicePrevisionnel numéro ", ANumeroArticle);
    }
    void CorrigerArticle(void* ARecord) override {
        static_cast<TypeServicePrevisionnel*>(ARecord)->NombreDeFils = uint32_t(FNombreRelation);
    }

private:
    int32_t FNombreRelation = 0;
};
TLX_CLASS_IMPL(TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel)

class TVerificateurRegroupementServicePrevisionnel : public TVerificationServicePrevisionnel {
    TLX_CLASS(TVerificateurRegroupementServicePrevisionnel, TVerificationServicePrevisionnel)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        if (!Service(ANumeroArticle).EstRegroupement) return;
        for (uint32_t f : Fils(ANumeroArticle)) {
            TypeServicePrevisionnel fils{};
            if (Services()->TryLireArticle(f, fils) && !fils.EstPere) {
                AResultat = TMessageVerification::AvecNumero(
                    u"Un descendant du regroupement n'est pas père numéro ", ANumeroArticle);
                return;
            }
        }
    }
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override {
        CorrigerOuSupprimer(
            ANumeroArticle, AOptions, AResultat,
            [&] {
                ComPtr<IServiceServicePrevisionnel> services = ServiceServices();
                ComPtr<IServiceRelationServicesPrevisionnels> liens =
                    TFournisseurVerification::Service<IServiceRelationServicesPrevisionnels>(FBaseXi);
                for (uint32_t f : Fils(ANumeroArticle)) {
                    TypeServicePrevisionnel fils{};
                    if (!Services()->TryLireArticle(f, fils) || fils.EstPere) continue;
                    services->Supprimer(f);
                    // The new father takes neither the deleted leaf's alignment, gone with it, nor
                    // its count: a father is not aligned and its children are made below.
                    fils.EstPere = true;
                    fils.NumeroAlignementMatiere = 0;
                    fils.NombreDeFils = 0;
                    uint32_t pere = 0, lien = 0;
                    services->CreerSurModele(fils, pere);
                    liens->Creer(ANumeroArticle, pere, lien);
                    if (Services()->EstPereActifAvecDuree(pere)) services->CreerFilsDePere(pere, false);
                    TypeServicePrevisionnel regroupement = Service(ANumeroArticle);
                    ++regroupement.NombreDeFils;
                    services->ModifierSurModele(ANumeroArticle, regroupement);
                }
            },
            u"Correction descendants du regroupement numéro ");
    }
};
TLX_CLASS_IMPL(TVerificateurRegroupementServicePrevisionnel)

class TVerificateurCoherenceAlignementDuServicePrevisionnel : public TVerificationServicePrevisionnel {
    TLX_CLASS(TVerificateurCoherenceAlignementDuServicePrevisionnel, TVerificationServicePrevisionnel)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        const TypeServicePrevisionnel s = Service(ANumeroArticle);
        if (s.NumeroAlignementMatiere == 0 && TXiServicePrevisionnel::EstServicePrevisionnelFeuilleAvecDuree(s))
            AResultat = TMessageVerification::AvecNumero(
                u"Incohérence, pas d'alignement du ServicePrevisionnel numéro ", ANumeroArticle);
    }
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override {
        CorrigerOuSupprimer(
            ANumeroArticle, AOptions, AResultat, [&] { ServiceServices()->CreerAlignement(ANumeroArticle); },
            u"Correction ajout alignement pour le ServicePrevisionnel numéro ");
    }
};
TLX_CLASS_IMPL(TVerificateurCoherenceAlignementDuServicePrevisionnel)

class TVerificateurCoherencetDuServicePrevisionnelPere : public TVerificationServicePrevisionnel {
    TLX_CLASS(TVerificateurCoherencetDuServicePrevisionnelPere, TVerificationServicePrevisionnel)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        const TypeServicePrevisionnel s = Service(ANumeroArticle);
        if (s.EstPere && (s.NumeroAlignementMatiere != 0 || Cours(ANumeroArticle) != 0))
            AResultat = TMessageVerification::AvecNumero(u"Incohérence du ServicePrevisionnel père numéro ",
                                                              ANumeroArticle);
    }
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override {
        CorrigerOuSupprimer(
            ANumeroArticle, AOptions, AResultat,
            [&] {
                ComPtr<IServiceServicePrevisionnel> services = ServiceServices();
                if (Service(ANumeroArticle).NumeroAlignementMatiere != 0) {
                    services->DetacherDAlignement(ANumeroArticle, false);
                    services->SupprimerAlignement(ANumeroArticle);
                }
                if (const uint32_t cours = Cours(ANumeroArticle))
                    TFournisseurVerification::Service<IServiceCoursPrevisionnel>(FBaseXi)->Supprimer(cours);
                const TypeServicePrevisionnel s = Service(ANumeroArticle);
                if (s.NombreDeFils == 0 && TXiServicePrevisionnel::EstPereActifAvecDuree(s))
                    services->CreerFilsDePere(ANumeroArticle, false);
            },
            u"Correction pour le ServicePrevisionnel père numéro ");
    }

private:
    uint32_t Cours(uint32_t ANumero) const { return BaseXiBrv()->RequetesPrevisionnels()->CoursPrevisionnelsDuService(ANumero); }
};
TLX_CLASS_IMPL(TVerificateurCoherencetDuServicePrevisionnelPere)

class TVerificateurCoursPrevisionnelDuServicePrevisionnel : public TVerificationServicePrevisionnel {
    TLX_CLASS(TVerificateurCoursPrevisionnelDuServicePrevisionnel, TVerificationServicePrevisionnel)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        if (TXiServicePrevisionnel::EstFeuilleAvecDuree(Service(ANumeroArticle)) &&
            BaseXiBrv()->RequetesPrevisionnels()->CoursPrevisionnelsDuService(ANumeroArticle) == 0)
            AResultat = TMessageVerification::AvecNumero(
                u"Incohérence, pas de CoursPrevisionnel pour le ServicePrevisionnel numéro ", ANumeroArticle);
    }
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override {
        CorrigerOuSupprimer(
            ANumeroArticle, AOptions, AResultat,
            [&] {
                uint32_t cours = 0;
                TFournisseurVerification::Service<IServiceCoursPrevisionnel>(FBaseXi)->CreerPourService(
                    ANumeroArticle, 0, cours);
            },
            u"Correction ajout CoursPrevisionnel pour le ServicePrevisionnel numéro ");
    }
};
TLX_CLASS_IMPL(TVerificateurCoursPrevisionnelDuServicePrevisionnel)

class TVerificateurNumeroServicePereServicePrevisionnel : public TVerificationServicePrevisionnel {
    TLX_CLASS(TVerificateurNumeroServicePereServicePrevisionnel, TVerificationServicePrevisionnel)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        if (!Services()->Existe(Service(ANumeroArticle).NumeroServicePere))
            GenerationErreurStandard(u"NumeroServicePere incorrect", ANumeroArticle, AResultat);
    }
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override {
        if (AOptions.NombreCorrections != 1) {
            Supprimer(ANumeroArticle, AOptions, AResultat);
            return;
        }
        TypeServicePrevisionnel s = Service(ANumeroArticle);
        uint32_t pere = ANumeroArticle;
        const char16_t* message = u"Correction NumeroServicePere du ServicePrevisionnel père numéro ";
        if (!s.EstPere) {
            pere = BaseXiBrv()->XiRelationServicesPrevisionnels()->ServicePere(ANumeroArticle);
            message = u"Correction NumeroServicePere du ServicePrevisionnel fils numéro ";
            if (!Services()->Existe(pere)) {
                AResultat = TMessageVerification::AvecNumero(
                    u"Correction impossible NumeroServicePere du ServicePrevisionnel fils numéro ", ANumeroArticle);
                AOptions.Continuer = false;
                return;
            }
        }
        s.NumeroServicePere = pere;
        ServiceServices()->ModifierSurModele(ANumeroArticle, s);
        AResultat = TMessageVerification::AvecNumero(message, ANumeroArticle);
        AOptions.Continuer = true;
    }
};
TLX_CLASS_IMPL(TVerificateurNumeroServicePereServicePrevisionnel)

class TVerificateurRelationServicePrevisionnelMatiereMEFServicePrevisionnel : public TVerificationServicePrevisionnel {
    TLX_CLASS(TVerificateurRelationServicePrevisionnelMatiereMEFServicePrevisionnel, TVerificationServicePrevisionnel)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        if (Services()->EstServiceRacine(ANumeroArticle) &&
            BaseXiBrv()->XiRelationServicePrevisionnelMatiereMEF()->NumerosLiensDuServicePrev(ANumeroArticle).empty())
            AResultat = TMessageVerification::AvecNumero(u"Pas de RelationsServiceMatiereMEF numéro ",
                                                              ANumeroArticle);
    }
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override {
        Supprimer(ANumeroArticle, AOptions, AResultat);
    }
};
TLX_CLASS_IMPL(TVerificateurRelationServicePrevisionnelMatiereMEFServicePrevisionnel)

class TVerificateurDureePositiveServicePrevisionnel : public TVerificationServicePrevisionnel {
    TLX_CLASS(TVerificateurDureePositiveServicePrevisionnel, TVerificationServicePrevisionnel)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        const TypeServicePrevisionnel s = Service(ANumeroArticle);
        if (s.DureeClasse < 0.0 || s.DureeDedoublee < 0.0 || s.DureeReduite < 0.0)
            GenerationErreurStandard(u"Des durées sont négatives  : numéro ", ANumeroArticle, AResultat);
    }
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override {
        if (AOptions.NombreCorrections != 1) {
            Supprimer(ANumeroArticle, AOptions, AResultat);
            return;
        }
        AOptions.Continuer = true;
        TypeServicePrevisionnel s = Service(ANumeroArticle);
        if (!(s.DureeClasse > 0.0) && !(s.DureeDedoublee > 0.0) && !(s.DureeReduite > 0.0)) {
            AResultat = TMessageVerification::AvecNumero(
                u"Correction impossible sur durée négative du ServicePrevisionnel numéro ", ANumeroArticle);
            return;
        }
        for (TypeDuree* d : {&s.DureeClasse, &s.DureeDedoublee, &s.DureeReduite})
            if (*d < 0.0) *d = TypeDuree(0);
        ServiceServices()->ModifierSurModele(ANumeroArticle, s);
        AResultat = TMessageVerification::AvecNumero(
            u"Correction des durée négatives  du ServicePrevisionnel numéro ", ANumeroArticle);
    }
};
TLX_CLASS_IMPL(TVerificateurDureePositiveServicePrevisionnel)

class TVerificateurCoherenceDureeServicePrevisionnelFils : public TVerificationServicePrevisionnel {
    TLX_CLASS(TVerificateurCoherenceDureeServicePrevisionnelFils, TVerificationServicePrevisionnel)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        const TypeServicePrevisionnel s = Service(ANumeroArticle);
        if (s.EstPere || !(s.DureeTotale() > 0.0)) return;
        const int positives = int(s.DureeClasse > 0.0) + int(s.DureeDedoublee > 0.0) + int(s.DureeReduite > 0.0);
        if (positives != 1)
            AResultat = TMessageVerification::AvecNumero(
                u"Durées de genre différents pour servicePrevisionnel Fils numéro ", ANumeroArticle);
    }
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override {
        CorrigerOuSupprimer(
            ANumeroArticle, AOptions, AResultat,
            [&] {
                const TypeServicePrevisionnel s = Service(ANumeroArticle);
                const TypeDuree zero(0);
                if (s.DureeClasse > 0.0)
                    ServiceServices()->ActualisationDuree(ANumeroArticle, s.DureeClasse, zero, zero);
                else if (s.DureeReduite > 0.0)
                    ServiceServices()->ActualisationDuree(ANumeroArticle, zero, zero, s.DureeReduite);
                else
                    ServiceServices()->ActualisationDuree(ANumeroArticle, zero, s.DureeDedoublee, zero);
            },
            u"Correction Durée du ServicePrevisionnel fils numéro ");
    }
};
TLX_CLASS_IMPL(TVerificateurCoherenceDureeServicePrevisionnelFils)

class TVerificateurStructurePrevServicePrevisionnel : public TVerificationServicePrevisionnel {
    TLX_CLASS(TVerificateurStructurePrevServicePrevisionnel, TVerificationServicePrevisionnel)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        FStructuresASupprimer.clear();
        if (!TXiServicePrevisionnel::EstPereActifAvecDuree(Service(ANumeroArticle))) return;
        // By kind of duration, ascending: all but the last go.
        std::map<uint32_t, std::set<uint32_t>> parGenre;
        TXiStructureClassePrev* structures = BaseXiBrv()->XiStructureClassePrev();
        for (uint32_t st : BaseXiBrv()->XiRelationStructureServiceClassePrev()->StructuresDuService(ANumeroArticle)) {
            TypeStructureClassePrev structure{};
            if (structures->TryLireArticle(st, structure)) parGenre[uint32_t(structure.GenreDuree)].insert(st);
        }
        for (auto& [genre, numeros] : parGenre)
            FStructuresASupprimer.insert(numeros.begin(), std::prev(numeros.end()));
        if (!FStructuresASupprimer.empty())
            AResultat = TMessageVerification::AvecNumero(
                u"Trop de structures prev pour service previsionnel numéro ", ANumeroArticle);
    }
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override {
        CorrigerOuSupprimer(
            ANumeroArticle, AOptions, AResultat,
            [&] {
                ComPtr<IServiceStructureClassePrev> service =
                    TFournisseurVerification::Service<IServiceStructureClassePrev>(FBaseXi);
                for (uint32_t st : FStructuresASupprimer) service->Supprimer(st);
            },
            u"Correction StructurePrev du ServicePrevisionnel numéro ");
    }

private:
    std::set<uint32_t> FStructuresASupprimer;
};
TLX_CLASS_IMPL(TVerificateurStructurePrevServicePrevisionnel)

void TVerificateurServicePrevisionnel_Base::AjouterVerificateurs() {
    const TBaseXiBrv* base = static_cast<TBaseXiBrv*>(FBaseXi);
    DeclarerModifications({u"NumeroAlignementMatiere", u"NumeroDiscipline"});
    DeclarerCorrecteur(new TCorrecteurModification(u"NumeroPonderation", base->XiPonderation()->NumeroPonderationStandard()));
    DeclarerSuppressions({u"NumeroClassePrev", u"NumeroMatiere"});
}

void TVerificateurServicePrevisionnel::AjouterVerificateurs() {
    TVerificateurServicePrevisionnel_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel);
    AjouterVerificationArticle(new TVerificateurRegroupementServicePrevisionnel);
    AjouterVerificationArticle(new TVerificateurCoherenceAlignementDuServicePrevisionnel);
    AjouterVerificationArticle(new TVerificateurCoherencetDuServicePrevisionnelPere);
    AjouterVerificationArticle(new TVerificateurCoursPrevisionnelDuServicePrevisionnel);
    AjouterVerificationArticle(new TVerificateurNumeroServicePereServicePrevisionnel);
    AjouterVerificationArticle(new TVerificateurRelationServicePrevisionnelMatiereMEFServicePrevisionnel);
    AjouterVerificationArticle(new TVerificateurDureePositiveServicePrevisionnel);
    AjouterVerificationArticle(new TVerificateurCoherenceDureeServicePrevisionnelFils);
    AjouterVerificationArticle(new TVerificateurStructurePrevServicePrevisionnel);
}

void TVerificateurServicePrevisionnel::VerifierServicePrevisionnelDe15000A15011(TBaseXi* ABaseXi,
                                                                                 ComPtr<IErreur>& AErreurMere) {
    CorrigerUnitaire<TVerificateurServicePrevisionnel>(
        ABaseXi, static_cast<TBaseXiBrv*>(ABaseXi)->XiServicePrevisionnel(), AErreurMere,
        {new TVerificateurCoherencetDuServicePrevisionnelPere});
}

void TVerificateurServicePrevisionnel::CorrigerAlignementInexistantPourFils(TBaseXi* ABaseXi,
                                                                            ComPtr<IErreur>& AErreurMere) {
    CorrigerUnitaire<TVerificateurServicePrevisionnel>(
        ABaseXi, static_cast<TBaseXiBrv*>(ABaseXi)->XiServicePrevisionnel(), AErreurMere,
        {new TVerificateurCoherenceAlignementDuServicePrevisionnel});
}

TLX_VERIFICATEUR_TABLE(TVerificateurServicePrevisionnel, TXiServicePrevisionnel)
TLX_OPERATION_VERIFICATEUR(TVerificateurServicePrevisionnel, CorrigerAlignementInexistantPourFils)
TLX_OPERATION_VERIFICATEUR(TVerificateurServicePrevisionnel, VerifierServicePrevisionnelDe15000A15011)

#include "verification/tables/VerificateurCoursPrevisionnel.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/forecast/ServicesPrevisions.h"
#include "queries/previsions/RequetesPrevisionnels.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/courses/ServiceCoursPrevisionnel.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_CoursPrevisionnel.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"
#include "verification/rules/MessageVerification.h"
#include "verification/rules/SuppressionParService.h"


TLX_CLASS_IMPL(TVerificateurCoursPrevisionnel_Base)
TLX_CLASS_IMPL(TVerificateurCoursPrevisionnel)
TLX_CLASS_IMPL(TVerificateurAlignementEtServicePrevisionnels1DeCoursPrevisionnel)
TLX_CLASS_IMPL(TVerificateurAlignementEtServicePrevisionnels2DeCoursPrevisionnel)
TLX_CLASS_IMPL(TVerificateurAlignementPrevisionnel2DeCoursPrevisionnel)
TLX_CLASS_IMPL(TVerificateurServicePrevisionnel2DeCoursPrevisionnel)
TLX_CLASS_IMPL(TVerificateurDoublonServicePrevisionnelDeCoursPrevisionnel)
TLX_CLASS_IMPL(TVerificateurDureesCoursPrevisionnel)
TLX_CLASS_IMPL(TVerificateurDureeTotalCoursPrevisionnel)
TLX_CLASS_IMPL(TVerificateurCoherenceNiveauDeCoursPrevisionnel)
TLX_CLASS_IMPL(TVerificateurCoursPrevisionnelPourServicePrevisionnel)
TLX_CLASS_IMPL(TVerificateurCompositionCoursPrevisionnel)
TLX_VERIFICATEUR_TABLE(TVerificateurCoursPrevisionnel, TXiCoursPrevisionnel)

void TVerificateurCoursPrevisionnel_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroServicePrev", u"NumeroAlignementPrev"});
    DeclarerModifications({u"NumeroNiveau"});
}

void TVerificateurCoursPrevisionnel::AjouterVerificateurs() {
    TVerificateurCoursPrevisionnel_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurAlignementEtServicePrevisionnels1DeCoursPrevisionnel);
    AjouterVerificationArticle(new TVerificateurAlignementEtServicePrevisionnels2DeCoursPrevisionnel);
    AjouterVerificationArticle(new TVerificateurAlignementPrevisionnel2DeCoursPrevisionnel);
    AjouterVerificationArticle(new TVerificateurServicePrevisionnel2DeCoursPrevisionnel);
    AjouterVerificationArticle(new TVerificateurDoublonServicePrevisionnelDeCoursPrevisionnel);
    AjouterVerificationArticle(new TVerificateurDureesCoursPrevisionnel);
    AjouterVerificationArticle(new TVerificateurDureeTotalCoursPrevisionnel);
    AjouterVerificationArticle(new TVerificateurCoherenceNiveauDeCoursPrevisionnel);
    AjouterVerificationArticle(new TVerificateurCoursPrevisionnelPourServicePrevisionnel);
    AjouterVerificationArticle(new TVerificateurCompositionCoursPrevisionnel);
}

namespace verificateur_cours_previsionnel {

// The services of every subject alignment of the alignment; none for no alignment.
TypeEnsembleCardinal ServicesDeLAlignement(TBaseXiBrv* ABase, uint32_t AAlignement) {
    if (AAlignement == 0) return {};
    return ABase->XiServicePrevisionnel()->EnsembleServicesDeLAlignement(AAlignement);
}

// The course of the service alone (no alignment).
uint32_t CoursDuService(TBaseXiBrv* ABase, uint32_t AService) {
    return ABase->XiCoursPrevisionnel()->ChercherCoursPrev(AService, 0);
}

uint32_t CoursDeLAlignement(TBaseXiBrv* ABase, uint32_t AAlignement) {
    return ABase->XiCoursPrevisionnel()->ChercherCoursPrev(0, AAlignement);
}

ComPtr<IServiceCoursPrevisionnel> ServiceCours(TBaseXi* ABase) {
    return TFournisseurVerification::Service<IServiceCoursPrevisionnel>(ABase);
}

// A correction that did not cure the course on its first pass: the course goes.
void SupprimerCours(TBaseXi* ABase, uint32_t ANumero, TOptionsVerificationArticle& AOptions,
                    ComPtr<IErreur>& AResultat) {
    TSuppressionParService::SupprimerAvecNumero<IServiceCoursPrevisionnel>(
        ABase, ANumero, AOptions, AResultat, u"Suppression du CoursPrevisionnel numéro ");
}

} // namespace verificateur_cours_previsionnel

void TVerificateurAlignementEtServicePrevisionnels1DeCoursPrevisionnel::Tester(uint32_t ANumeroArticle,
                                                                              TOptionsVerificationArticle&,
                                                                              ComPtr<IErreur>& AResultat) {
    const TypeCoursPrevisionnel c = Article<TypeCoursPrevisionnel>(ANumeroArticle);
    if (c.NumeroServicePrev != 0 && c.NumeroAlignementPrev != 0)
        AResultat = TMessageVerification::AvecNumero(
            u"NumeroAlignementPrev * NumeroServicePrev incorrect pour le CoursPrevisionnel numéro ", ANumeroArticle);
}

void TVerificateurAlignementEtServicePrevisionnels1DeCoursPrevisionnel::CorrigerArticle(void* ARecord) {
    using namespace verificateur_cours_previsionnel;
    auto& c = *static_cast<TypeCoursPrevisionnel*>(ARecord);
    TBaseXiBrv* base = BaseXiBrv();
    const uint32_t alignementDuService = base->XiServicePrevisionnel()->NumeroAlignementPrevDuService(c.NumeroServicePrev);
    if (ServicesDeLAlignement(base, alignementDuService).Count() < 2) {
        if (CoursDuService(base, c.NumeroServicePrev) == 0) c.NumeroAlignementPrev = 0;
    } else if (CoursDeLAlignement(base, c.NumeroAlignementPrev) == 0)
        c.NumeroServicePrev = 0;
    // Otherwise the copy is written unchanged: the test fails again and the next pass deletes.
}

void TVerificateurAlignementEtServicePrevisionnels2DeCoursPrevisionnel::Tester(uint32_t ANumeroArticle,
                                                                              TOptionsVerificationArticle&,
                                                                              ComPtr<IErreur>& AResultat) {
    const TypeCoursPrevisionnel c = Article<TypeCoursPrevisionnel>(ANumeroArticle);
    if (c.NumeroServicePrev == 0 && c.NumeroAlignementPrev == 0)
        AResultat = TMessageVerification::AvecNumero(
            u"NumeroAlignementPrev + NumeroServicePrev incorrect pour le CoursPrevisionnel numéro ", ANumeroArticle);
}

void TVerificateurAlignementPrevisionnel2DeCoursPrevisionnel::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                                    ComPtr<IErreur>& AResultat) {
    const TypeCoursPrevisionnel c = Article<TypeCoursPrevisionnel>(ANumeroArticle);
    if (c.NumeroAlignementPrev != 0 &&
        verificateur_cours_previsionnel::ServicesDeLAlignement(BaseXiBrv(), c.NumeroAlignementPrev).Count() == 0)
        AResultat = TMessageVerification::AvecNumero(u"NumeroAlignementPrev incorrect pour le CoursPrevisionnel numéro ",
                                                     ANumeroArticle);
}

void TVerificateurAlignementPrevisionnel2DeCoursPrevisionnel::Corriger(uint32_t ANumeroArticle,
                                                                      TOptionsVerificationArticle& AOptions,
                                                                      ComPtr<IErreur>& AResultat) {
    const uint32_t alignement = Article<TypeCoursPrevisionnel>(ANumeroArticle).NumeroAlignementPrev;
    TFournisseurVerification::Service<IServiceAlignementPrevisionnel>(FBaseXi)->Supprimer(alignement);
    // The alignment takes its courses with it, this one among them: deleting it again would
    // report a failure for a course that is gone, so the deletion's own success is reported.
    if (!FXiObj->Existe(ANumeroArticle)) {
        AResultat = TMessageVerification::Texte(u"Suppression article effectuée");
        AOptions.SetArretDemande(true);
        return;
    }
    TVerificationArticleBrvCorrectionSuppression::Corriger(ANumeroArticle, AOptions, AResultat);
}

void TVerificateurServicePrevisionnel2DeCoursPrevisionnel::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                                 ComPtr<IErreur>& AResultat) {
    const TypeCoursPrevisionnel c = Article<TypeCoursPrevisionnel>(ANumeroArticle);
    if (c.NumeroServicePrev == 0) return;
    TypeServicePrevisionnel s{};
    if (BaseXiBrv()->XiServicePrevisionnel()->TryLireArticle(c.NumeroServicePrev, s) && s.EstPere)
        AResultat = TMessageVerification::AvecNumero(
            u"CoursPrevisionnel sur service prévisionnel père CoursPrevisionnel numéro ", ANumeroArticle);
}

void TVerificateurDoublonServicePrevisionnelDeCoursPrevisionnel::Tester(uint32_t ANumeroArticle,
                                                                       TOptionsVerificationArticle&,
                                                                       ComPtr<IErreur>& AResultat) {
    using namespace verificateur_cours_previsionnel;
    const TypeCoursPrevisionnel c = Article<TypeCoursPrevisionnel>(ANumeroArticle);
    if (c.NumeroAlignementPrev == 0) return;
    FListeCoursDoublon.clear();
    TBaseXiBrv* base = BaseXiBrv();
    for (uint32_t s : ServicesDeLAlignement(base, c.NumeroAlignementPrev))
        if (const uint32_t cours = CoursDuService(base, s)) FListeCoursDoublon.push_back(cours);
    if (!FListeCoursDoublon.empty())
        AResultat = TMessageVerification::AvecNumero(u"Doublon service prévisionnel pour le CoursPrevisionnel numéro ",
                                                     ANumeroArticle);
}

void TVerificateurDoublonServicePrevisionnelDeCoursPrevisionnel::Corriger(uint32_t ANumeroArticle,
                                                                         TOptionsVerificationArticle& AOptions,
                                                                         ComPtr<IErreur>& AResultat) {
    using namespace verificateur_cours_previsionnel;
    if (AOptions.NombreCorrections != 1) {
        SupprimerCours(FBaseXi, ANumeroArticle, AOptions, AResultat);
        return;
    }
    ServiceCours(FBaseXi)->SupprimerTableau(FListeCoursDoublon, OOT_ContinuerSiErreur);
    AResultat = TMessageVerification::AvecNumero(u"Suppression cours en doublons pour le CoursPrevisionnel numéro ",
                                                 ANumeroArticle);
    AOptions.Continuer = true;
}

namespace verificateur_cours_previsionnel {

// The length of one grid place; zero on a grid without places.
TypeDuree DureePlace(TBaseXiBrv* ABase) { return ABase->ParametresGrille()->DureePlace(); }

// The nearest whole number of places, a half going to the even one. The remainder is compared
// with half a place as durations compare, so that 75 minutes are two and a half 30-minute
// places whatever the division's last bit says.
int32_t NombrePlaces(TypeDuree ADuree, TypeDuree APlace) {
    const int32_t entier = Div(ADuree, APlace);
    const TypeDuree reste = ADuree - APlace * double(entier);
    const TypeDuree moitie = APlace / 2.0;
    if (reste > moitie || (reste == moitie && entier % 2 != 0)) return entier + 1;
    return entier;
}

} // namespace verificateur_cours_previsionnel

void TVerificateurDureesCoursPrevisionnel::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                 ComPtr<IErreur>& AResultat) {
    const TypeDuree place = verificateur_cours_previsionnel::DureePlace(BaseXiBrv());
    if (!(place > 0.0)) return;
    for (const TypeCompositionCoursPrev& c : Article<TypeCoursPrevisionnel>(ANumeroArticle).ListeCompositions) {
        if (c.NombreCours == 0) continue;
        if (!(c.DureeCours == place * double(Div(c.DureeCours, place)))) {
            AResultat =
                TMessageVerification::AvecNumero(u"DureeCours incorrect pour le CoursPrevisionnel numéro ", ANumeroArticle);
            return;
        }
    }
}

void TVerificateurDureesCoursPrevisionnel::CorrigerArticle(void* ARecord) {
    auto& cours = *static_cast<TypeCoursPrevisionnel*>(ARecord);
    const TypeDuree place = verificateur_cours_previsionnel::DureePlace(BaseXiBrv());
    std::vector<TypeCompositionCoursPrev> liste;
    for (TypeCompositionCoursPrev c : cours.ListeCompositions) {
        c.DureeCours = place * double(verificateur_cours_previsionnel::NombrePlaces(c.DureeCours, place));
        TXiCoursPrevisionnel::AjouterComposition(liste, c);
    }
    cours.ListeCompositions.Assign(std::span<const TypeCompositionCoursPrev>(liste));
}

void TVerificateurDureeTotalCoursPrevisionnel::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                     ComPtr<IErreur>& AResultat) {
    const TypeCoursPrevisionnel c = Article<TypeCoursPrevisionnel>(ANumeroArticle);
    if (BaseXiBrv()->RequetesPrevisionnels()->DureeCompositionsCoursPrevisionnel(c, false) == 0.0)
        AResultat = TMessageVerification::AvecNumero(u"Duree total = 0 pour le CoursPrevisionnel numéro ", ANumeroArticle);
}

void TVerificateurCoherenceNiveauDeCoursPrevisionnel::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                            ComPtr<IErreur>& AResultat) {
    TBaseXiBrv* base = BaseXiBrv();
    const TypeCoursPrevisionnel c = Article<TypeCoursPrevisionnel>(ANumeroArticle);
    TypeServicePrevisionnel s{};
    if (base->XiServicePrevisionnel()->TryLireArticle(c.NumeroServicePrev, s))
        FNumeroNiveau = ArticleDe<TypeClassePrev>(base->XiClassePrev(), s.NumeroClassePrev).NumeroNiveau;
    else
        FNumeroNiveau = c.NumeroAlignementPrev == 0
                            ? 0
                            : TServiceCoursPrevisionnel::NiveauCommunDeLAlignement(base, c.NumeroAlignementPrev);
    if (c.NumeroNiveau != FNumeroNiveau)
        AResultat = TMessageVerification::AvecNumero(u"Niveau incohérent pour le CoursPrevisionnel numéro ", ANumeroArticle);
}

void TVerificateurCoherenceNiveauDeCoursPrevisionnel::CorrigerArticle(void* ARecord) {
    static_cast<TypeCoursPrevisionnel*>(ARecord)->NumeroNiveau = FNumeroNiveau;
}

void TVerificateurCoursPrevisionnelPourServicePrevisionnel::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                                  ComPtr<IErreur>& AResultat) {
    const TypeCoursPrevisionnel c = Article<TypeCoursPrevisionnel>(ANumeroArticle);
    if (c.NumeroServicePrev != 0 && BaseXiBrv()->XiCoursPrevisionnel()->NumerosCoursPrevDuServicePrev(c.NumeroServicePrev).size() > 1)
        AResultat = TMessageVerification::Texte(u"Le cours prévisionnel numéro " + IntToStr(ANumeroArticle) +
                                                u" a plusieurs cours prévisionnels");
}

void TVerificateurCompositionCoursPrevisionnel::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                      ComPtr<IErreur>& AResultat) {
    const TypeListeCompositionCoursPrev liste = Article<TypeCoursPrevisionnel>(ANumeroArticle).ListeCompositions;
    const char16_t* texte = nullptr;
    if (liste.Count() == 0)
        texte = u"le CoursPrevisionnel n'a pas de composition numéro ";
    else if (liste.Count() > TVerificateurCoursPrevisionnel::NombreMaximalCompositions)
        texte = u"le CoursPrevisionnel a trop de compositions différentes numéro ";
    else
        for (const TypeCompositionCoursPrev& c : liste)
            if (c.NombreCours == 0) {
                texte = u"le CoursPrevisionnel a une composition incohérente (NombreCours = 0)! numéro ";
                break;
            }
    if (texte) AResultat = TMessageVerification::AvecNumero(texte, ANumeroArticle);
}

void TVerificateurCompositionCoursPrevisionnel::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                        ComPtr<IErreur>& AResultat) {
    using namespace verificateur_cours_previsionnel;
    if (AOptions.NombreCorrections != 1) {
        SupprimerCours(FBaseXi, ANumeroArticle, AOptions, AResultat);
        return;
    }
    // Cured or not, the course is tested again: one still wrong is deleted on the next pass.
    AOptions.Continuer = true;
    TBaseXiBrv* base = BaseXiBrv();
    TypeCoursPrevisionnel c = Article<TypeCoursPrevisionnel>(ANumeroArticle);
    if (c.ListeCompositions.Count() > 0) {
        std::vector<TypeCompositionCoursPrev> liste;
        for (const TypeCompositionCoursPrev& composition : c.ListeCompositions) {
            if (liste.size() >= size_t(TVerificateurCoursPrevisionnel::NombreMaximalCompositions)) break;
            TXiCoursPrevisionnel::AjouterComposition(liste, composition);
        }
        c.ListeCompositions.Assign(std::span<const TypeCompositionCoursPrev>(liste));
    } else {
        TypeServicePrevisionnel s{};
        if (!base->XiServicePrevisionnel()->TryLireArticle(c.NumeroServicePrev, s)) {
            AResultat = TMessageVerification::AvecNumero(u"le CoursPrevisionnel n'a pas de services numéro ", ANumeroArticle);
            return;
        }
        TRequetesPrevisionnels* requetes = base->RequetesPrevisionnels();
        TXiCoursPrevisionnel::CalculerCompositions(requetes->CompositionParDefaut(s.DureeClasse, false),
                                                   requetes->CompositionParDefaut(s.DureeDedoublee, true),
                                                   requetes->CompositionParDefaut(s.DureeReduite, false), c);
    }
    ServiceCours(FBaseXi)->ModifierSurModele(ANumeroArticle, c);
    AResultat = TMessageVerification::AvecNumero(u"Correction compositions pour le CoursPrevisionnel numéro ", ANumeroArticle);
}

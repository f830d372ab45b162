#include "services/courses/ServiceAccesCoursDirect.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/xi/Publisher.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/courses/ServiceCoursGenantSession.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/family/ServicesCoursDirects.h"
#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "declarations/mirrors/ServicesServicesGEP.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/cours/RequetesCours.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/courses/SignalChangementTlx.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/marks/TableBrv_CoursGenantSession.h"
#include "tables/mirrors/TableBrv_RelationCoursServiceGEP.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_LibelleCours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_ModificationRessource.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationCours.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"
#include "tables/timetable/TableBrv_RelationViolationCours.h"
#include "tables/timetable/TableBrv_Site.h"

#include <unordered_map>
#include <vector>

TLX_CLASS_IMPL(TGestionMajCours)
TLX_CLASS_IMPL(TServiceAccesCoursDirect)

namespace {

bool EstStatutEnseignementAccesCours(TypeStatutCours AStatut) { return AStatut != ConseilDeClasse; }
bool EstPlaceAccesCours(const TypeCours& ACours) { return ACours.Etat == Impose || ACours.Etat == Pose; }

// A course's and a link's weeks are weeks 1 to 52: a set read from a peer may carry the bits of
// weeks 53 to 63, which every query ignores but the stored record would keep.
void RognerSemainesAccesCours(TypeCours& ACours) {
    ACours.DomaineCours = ACours.DomaineCours * CDomainePlein;
    ACours.DomainePotentiel = ACours.DomainePotentiel * CDomainePlein;
}
void RognerSemainesAccesCours(TypeRelationCoursRessource& ARelation) {
    ARelation.DomaineRelation = ARelation.DomaineRelation * CDomainePlein;
}

// The next course identifier when the record has none.
void AttribuerIdentifiantCours(TXiCours* ATable, TypeCours& ACours) {
    if (ACours.IdentifiantCours == 0) ACours.IdentifiantCours = ATable->NouvelIdentifiantCours();
}

// The cascaded service's array deletion of the dependants. A course without dependants of a
// kind asks nobody: the service of that kind may be one this server does not serve.
template <class I>
void SupprimerDependantsParService(IListeServicesInvocables* AListe, const std::vector<uint32_t>& ANumeros) {
    if (ANumeros.empty()) return;
    ComPtr<I> service;
    GetServiceDeListe(AListe, service);
    service->SupprimerTableau(ANumeros, OOT_AnnulerSiErreur);
}

template <class T>
void PublierAvantSuppressionLocale(TBaseXiBrv* ABase, TXiClientServeur<T>* ATable, uint32_t ANumero) {
    T contenu;
    ATable->LireArticle(ANumero, contenu);
    ABase->Publisher()->NotifierTable(ATable, opAvantSuppression, &contenu, ANumero);
}

} // namespace

ETransmetteurRefus::ETransmetteurRefus(TypeCodeRefus ACode)
    : Exception(u"Refus transmis d'une opération de cours (peut être ignoré)"), Codes{ACode} {}

ETransmetteurRefus::ETransmetteurRefus(std::initializer_list<TypeCodeRefus> ACodes)
    : Exception(u"Refus transmis d'une opération de cours (peut être ignoré)") {
    for (TypeCodeRefus c : ACodes) Codes.Include(c);
}

void TGestionMajCours::DoBufferiser(uint32_t ACours, const TypeDomaine& ADomaine) {
    FBufferMajCours->UnirValeur(ACours, ADomaine);
}

// ---------------------------------------------------------------------------------------------
// Reading and checking

void TServiceAccesCoursDirect::LireCours(uint32_t ANumeroCours, TypeCours& ACours) const {
    if (!TryLireCours(ANumeroCours, ACours)) throw EReferenceInvalide(Base()->XiCours(), ANumeroCours, u"accès cours");
}

bool TServiceAccesCoursDirect::TryLireCours(uint32_t ANumeroCours, TypeCours& ACours) const {
    return ANumeroCours != 0 && Base()->XiCours()->TryLireArticle(ANumeroCours, ACours);
}

bool TServiceAccesCoursDirect::CoursExiste(uint32_t ANumeroCours) const {
    return ANumeroCours != 0 && Base()->XiCours()->Existe(ANumeroCours);
}

void TServiceAccesCoursDirect::VerifierReferenceArgument(const TXi* ATable, uint32_t ANumero, bool ANilAutorise) {
    if (ANumero == 0 ? !ANilAutorise : !ATable->Existe(ANumero))
        throw EReferenceInvalide(ATable, ANumero, u"passage en argument");
}

TypeDomaine TServiceAccesCoursDirect::DomaineClotureDuCours(uint32_t ANumeroCours) const {
    TypeCours c;
    if (!TryLireCours(ANumeroCours, c)) return CDomaineVide;
    const uint32_t rang = c.NumeroCalendrier ? Base()->XiCalendrier()->GetRang(c.NumeroCalendrier) : 0;
    // From the periods as they stand: a period may have been closed since the last reckoning.
    TRequetesDomaines* domaines = Base()->RequetesDomaines();
    domaines->CalculerDomainesClotures();
    return domaines->DomaineClotures(rang);
}

void TServiceAccesCoursDirect::VerifierReferencesCours(const TypeCours& ACours) const {
    TBaseXiBrv* b = Base();
    b->XiLibelleCours()->VerifierArticle(ACours.NumeroLibelle, true);
    b->XiMatiere()->VerifierArticle(ACours.NumeroMatiere, false);
    b->XiSite()->VerifierArticle(ACours.NumeroSite, true);
    b->XiPonderation()->VerifierArticle(ACours.NumeroPonderation, false);
    b->XiAlternance()->VerifierArticle(ACours.NumeroAlternance, false);
    b->XiModalite()->VerifierArticle(ACours.NumeroModalite, false);
    b->XiCalendrier()->VerifierArticle(ACours.NumeroCalendrier, true);
    b->XiCours()->VerifierArticle(ACours.NumeroCoursPere, true);
}

void TServiceAccesCoursDirect::VerifierReferencesRelation(const TypeRelationCoursRessource& ARelation) const {
    TBaseXiBrv* b = Base();
    b->XiCours()->VerifierArticle(ARelation.NumeroCours, false);
    TXiClientServeur_* ressources = b->GetTableRessource(ARelation.GenreRessource);
    if (!ressources) LeverArticleInexistant(b->XiRelationCoursRessource());
    ressources->VerifierArticle(ARelation.NumeroRessource, false);
    b->XiMatiere()->VerifierArticle(ARelation.NumeroMatiere, false);
    b->XiPonderation()->VerifierArticle(ARelation.NumeroPonderation, true);
    b->XiAlternance()->VerifierArticle(ARelation.NumeroAlternance, false);
}

// ---------------------------------------------------------------------------------------------
// Courses

uint32_t TServiceAccesCoursDirect::CreerCours(TypeCours& AContenuCours, bool ALocal) {
    uint32_t numero = 0;
    EnTransaction([&] { numero = CreerCoursDansNiveau(AContenuCours, ALocal); });
    return numero;
}

uint32_t TServiceAccesCoursDirect::CreerCoursDansNiveau(TypeCours& AContenuCours, bool ALocal,
                                                       std::optional<uint32_t> AAlternanceDuCours) {
    uint32_t numero = 0;
    TBaseXiBrv* b = Base();
    TXiCours* cours = b->XiCours();
    VerifierReferencesCours(AContenuCours);
    const TypeDomaine potentiel = AContenuCours.DomainePotentiel;
    RognerSemainesAccesCours(AContenuCours);
    AttribuerIdentifiantCours(cours, AContenuCours);
    // The caller's alternation holds for the weeks it was reckoned on.
    if (!(AContenuCours.DomainePotentiel == potentiel)) AAlternanceDuCours.reset();
    const uint32_t alternance =
        AAlternanceDuCours ? *AAlternanceDuCours : b->RequetesAlternance()->AlternanceDuCours(AContenuCours);
    AContenuCours.AlternanceAutomatique = alternance == AContenuCours.NumeroAlternance;
    const bool conseil = AContenuCours.StatutCours == ConseilDeClasse;
    if (conseil) NotifierCoursConseil(0, opAvantCreation, AContenuCours);
    numero = ALocal ? cours->CreerArticleSansControle(AContenuCours) : cours->CreerArticle(AContenuCours);
    if (numero == 0) throw EExceptionCreationImpossible(cours);
    if (AContenuCours.Parente == CoursFils) {
        if (numero != AContenuCours.NumeroCoursPere) {
            TypeRelationCours lien{0, AContenuCours.NumeroCoursPere, numero};
            TXiRelationCours* liens = b->XiRelationCours();
            if (ALocal) liens->CreerArticleSansControle(lien);
            else liens->CreerArticle(lien);
        }
    } else {
        AContenuCours.NumeroCoursPere = numero;
        if (ALocal) cours->ModifierArticleSansControle(numero, AContenuCours);
        else cours->ModifierArticle(numero, AContenuCours);
    }
    if (conseil && !ALocal) NotifierCoursConseil(numero, opApresCreation, AContenuCours);
    NotifierChangementTlx();
    return numero;
}

void TServiceAccesCoursDirect::ModifierCours(uint32_t ANumeroCours, TypeCours& AContenuCours) {
    EnTransaction([&] {
        TBaseXiBrv* b = Base();
        TXiCours* cours = b->XiCours();
        VerifierReferencesCours(AContenuCours);
        TypeCours stocke;
        LireCours(ANumeroCours, stocke);
        TypeCours& nouveau = AContenuCours;
        RognerSemainesAccesCours(nouveau);

        if (stocke.Parente == CoursFils && nouveau.Parente != CoursFils) {
            TXiRelationCours* liens = b->XiRelationCours();
            for (uint32_t lien : liens->LiensDeCoursFils(ANumeroCours)) liens->Supprimer(lien);
            TXiRelationViolationCours* violations = b->XiRelationViolationCours();
            TypeRelationViolationCours v;
            for (uint32_t n : violations->NumerosRelationsDeCours(ANumeroCours)) {
                violations->LireArticle(n, v);
                v.FNumeroCoursPere = ANumeroCours;
                violations->ModifierArticle(n, v);
            }
            for (uint32_t n : violations->NumerosRelationsDeCompliceEsclave(ANumeroCours)) {
                violations->LireArticle(n, v);
                v.FContribution.FNumeroPereDeCompliceEsclave = ANumeroCours;
                violations->ModifierArticle(n, v);
            }
            nouveau.NumeroCoursPere = ANumeroCours;
        }
        AttribuerIdentifiantCours(cours, nouveau);

        const TypeEnsembleChampsCours champs = TXiCours::ChampsModifies(stocke, nouveau);
        auto change = [&](std::initializer_list<TypeChampCours> AChamps) {
            for (TypeChampCours c : AChamps)
                if (champs.Contains(c)) return true;
            return false;
        };
        if (nouveau.StatutCours == EnseignementNormal) {
            if (nouveau.Parente == CoursPere && nouveau.ModeRepartitionReel != TypeModeRepartition::Personnalise &&
                change({CC_DomainePotentiel, CC_Duree, CC_Periode, CC_NumeroPonderation, CC_NumeroAlternance}))
                nouveau.ModeRepartitionReel = TypeModeRepartition::Personnalise;
            if (nouveau.Parente != CoursFils && change({CC_DomaineCours, CC_Place, CC_Duree, CC_Periode}))
                nouveau.Familles.Include(7);
            nouveau.AlternanceAutomatique =
                b->RequetesAlternance()->AlternanceDuCours(nouveau) == nouveau.NumeroAlternance;
        }
        if (EstStatutEnseignementAccesCours(nouveau.StatutCours) && (EstPlaceAccesCours(nouveau) || EstPlaceAccesCours(stocke)) &&
            change({CC_StatutCours, CC_DomaineCours, CC_Place, CC_Duree, CC_NumeroLibelle, CC_Periode,
                    CC_NumeroMatiere, CC_NumeroSite, CC_CoEnseignement}))
            MajCours(ANumeroCours, nouveau.DomaineCours + stocke.DomaineCours);
        const bool conseil = nouveau.StatutCours == ConseilDeClasse;
        if (conseil) NotifierCoursConseil(ANumeroCours, opAvantModification, nouveau);
        nouveau.DerniereModif = Now();

        // Only a course that carries week labels has labels to carry along: the label service,
        // which this server may not serve, is not asked for the others.
        if (!b->XiRelationCoursEtiquette()->RelationsDuCours(ANumeroCours).empty()) {
            ComPtr<IServiceRelationCoursEtiquette> etiquettes;
            GetServiceRelationCoursEtiquette(GetListeProxiesServices(), etiquettes);
            etiquettes->AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(ANumeroCours, stocke.DomaineCours,
                                                                              nouveau.DomaineCours);
            std::vector<uint32_t> perdues;
            const TypeDomaine retirees = stocke.DomaineCours - nouveau.DomaineCours;
            for (uint32_t semaine = 1; semaine <= 52; ++semaine)
                if (retirees.Contient(semaine))
                    if (uint32_t lien = b->XiRelationCoursEtiquette()->RelationDuCoursEnSemaine(ANumeroCours, semaine))
                        perdues.push_back(lien);
            if (!perdues.empty()) etiquettes->SupprimerTableau(perdues, OOT_AnnulerSiErreur);
        }

        cours->ModifierArticle(ANumeroCours, nouveau);
        if (conseil) NotifierCoursConseil(ANumeroCours, opApresModification, nouveau);
        NotifierChangementTlx();
    });
}

void TServiceAccesCoursDirect::ModifierCoursLocal(uint32_t ANumeroCours, const TypeCours& AContenuCours) {
    EnTransaction([&] { Base()->XiCours()->ModifierArticleSansControle(ANumeroCours, AContenuCours); });
}

void TServiceAccesCoursDirect::SupprimerCours(uint32_t ANumeroCours, bool ALocal) {
    EnTransaction([&] {
        TBaseXiBrv* b = Base();
        TXiCours* cours = b->XiCours();
        // A missing course is refused before any dependant is touched.
        TypeCours stocke;
        LireCours(ANumeroCours, stocke);
        SupprimerDependancesCours(ANumeroCours, ALocal);
        LireCours(ANumeroCours, stocke);
        const bool conseil = stocke.StatutCours == ConseilDeClasse;
        if (conseil) NotifierCoursConseil(ANumeroCours, opAvantSuppression, stocke);
        TXiRelationCours* liens = b->XiRelationCours();
        const std::vector<uint32_t> rangs = stocke.Parente == CoursFils   ? liens->LiensDeCoursFils(ANumeroCours)
                                            : stocke.Parente == CoursPere ? liens->LiensDeCoursPere(ANumeroCours)
                                                                          : std::vector<uint32_t>{};
        for (uint32_t lien : rangs) {
            if (ALocal) {
                PublierAvantSuppressionLocale(b, liens, lien);
                liens->Retirer(lien);
            } else {
                liens->Supprimer(lien);
            }
        }
        if (ALocal) {
            b->Publisher()->NotifierTable(cours, opAvantSuppression, &stocke, ANumeroCours);
            cours->Retirer(ANumeroCours);
        } else {
            cours->Supprimer(ANumeroCours);
        }
        if (conseil && !ALocal) NotifierCoursConseil(ANumeroCours, opApresSuppression, stocke);
        NotifierChangementTlx();
    });
}

void TServiceAccesCoursDirect::SupprimerDependancesCours(uint32_t ANumeroCours, bool ALocal) {
    TBaseXiBrv* b = Base();
    TXiRelationCoursRessource* relations = b->XiRelationCoursRessource();
    for (uint32_t lien : relations->NumerosRelationsDuCours(ANumeroCours)) {
        if (ALocal) {
            PublierAvantSuppressionLocale(b, relations, lien);
            relations->Retirer(lien);
        } else {
            SupprimerRelation(lien);
        }
    }
    if (ALocal) {
        if (b->XiCours()->ArticleReference(ANumeroCours))
            throw EOperationNonApplicable(
                u"Anormal : Un cours local tmp est référencé par autre chose que ses relations ressources");
        return;
    }
    IListeServicesInvocables* liste = GetListeProxiesServices();
    SupprimerDependantsParService<IServiceRelationCoursEtiquette>(liste, b->XiRelationCoursEtiquette()->RelationsDuCours(ANumeroCours));
    std::vector<uint32_t> gep;
    b->XiRelationCoursServiceGEP()->NumerosParCours(ANumeroCours, gep);
    SupprimerDependantsParService<IServiceRelationCoursServiceGEP>(liste, gep);
    SupprimerDependantsParService<IServiceCoursGenantSession>(liste, b->XiCoursGenantSession()->LiensDuCours(ANumeroCours));
    SupprimerDependantsParService<IServiceDisponibilite>(
        liste, b->XiDisponibilite()->NumerosDisponibilitesDeLArticle(ANumeroCours, GA_Cours));
    if (b->XiRelationViolationCours()->CoursConcerneParViolation(ANumeroCours)) {
        // The violations naming the course are switched off through the course service before
        // the course goes.
        ComPtr<IServiceCours> service;
        GetServiceCours(liste, service);
        service->ActiverViolations(cDesactiverViolations);
    }
    SupprimerDependantsParService<IServiceAnnulationCoursDirect>(liste,
                                                       b->XiAnnulationCours()->NumerosAnnulationsDuCours(ANumeroCours));
    // As for the other dependants: a course without lesson-book entries asks nobody.
    if (const std::vector<uint32_t> cahiersDuCours = b->XiCahierDeTexte()->CahiersDeTexteDuCours(ANumeroCours);
        !cahiersDuCours.empty()) {
        ComPtr<IServiceCahierDeTexte> cahiers;
        GetServiceCahierDeTexte(liste, cahiers);
        cahiers->SupprimerTableau(cahiersDuCours, false, OOT_AnnulerSiErreur);
    }
    TypeCours c;
    LireCours(ANumeroCours, c);
    TXiRelationCoursSubstitut* substituts = b->XiRelationCoursSubstitut();
    const std::vector<uint32_t> liens = c.StatutCours == EnseignementNormal ? substituts->NumerosRelationsDuCoursNormal(ANumeroCours)
                                        : c.StatutCours == ConseilDeClasse
                                            ? std::vector<uint32_t>{}
                                            : substituts->NumerosRelationsDuCoursSubstitut(ANumeroCours);
    if (!liens.empty()) {
        ComPtr<IServiceRelationCoursSubstitut> service;
        GetServiceRelationCoursSubstitut(liste, service);
        for (uint32_t lien : liens) service->Supprimer(lien);
    }
    SupprimerDependantsParService<IServicePrecisionDroit>(liste, b->XiPrecisionDroit()->NumerosParCours(ANumeroCours));
}

// ---------------------------------------------------------------------------------------------
// Links

uint32_t TServiceAccesCoursDirect::CreerRelation(TypeRelationCoursRessource& AContenuRelation) {
    uint32_t numero = 0;
    EnTransaction([&] { numero = CreerRelationDansNiveau(AContenuRelation); });
    return numero;
}

uint32_t TServiceAccesCoursDirect::CreerRelationDansNiveau(TypeRelationCoursRessource& AContenuRelation) {
    VerifierReferencesRelation(AContenuRelation);
    RognerSemainesAccesCours(AContenuRelation);
    const uint32_t numero = Base()->XiRelationCoursRessource()->CreerArticle(AContenuRelation);
    if (numero == 0) throw EExceptionCreationImpossible(Base()->XiRelationCoursRessource());
    ActualiserCoursSurModificationRelation(AContenuRelation.NumeroCours, AContenuRelation.DomaineRelation);
    NotifierChangementTlx();
    return numero;
}

void TServiceAccesCoursDirect::ModifierRelation(uint32_t ANumeroRelation, TypeRelationCoursRessource& AContenuRelation) {
    EnTransaction([&] {
        TXiRelationCoursRessource* relations = Base()->XiRelationCoursRessource();
        relations->VerifierArticle(ANumeroRelation, false);
        VerifierReferencesRelation(AContenuRelation);
        RognerSemainesAccesCours(AContenuRelation);
        AjusterAnnulationsSurReductionRelation(ANumeroRelation, AContenuRelation.DomaineRelation);
        relations->ModifierArticle(ANumeroRelation, AContenuRelation);
        ActualiserCoursSurModificationRelation(AContenuRelation.NumeroCours, AContenuRelation.DomaineRelation);
        NotifierChangementTlx();
    });
}

void TServiceAccesCoursDirect::SupprimerRelation(uint32_t ANumeroRelation) {
    EnTransaction([&] {
        TXiRelationCoursRessource* relations = Base()->XiRelationCoursRessource();
        PreparerSuppressionRelation(ANumeroRelation);
        TypeRelationCoursRessource r;
        relations->LireArticle(ANumeroRelation, r);
        relations->Supprimer(ANumeroRelation);
        ActualiserCoursSurModificationRelation(r.NumeroCours, r.DomaineRelation);
        NotifierChangementTlx();
    });
}

ComPtr<IResultat> TServiceAccesCoursDirect::SupprimerRelations(std::span<const uint32_t> AListeRelations,
                                                              TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiRelationCoursRessource(), false, AListeRelations, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { SupprimerRelation(n); });
    });
    return r;
}

void TServiceAccesCoursDirect::PreparerSuppressionRelation(uint32_t ANumeroRelation) {
    TBaseXiBrv* b = Base();
    b->XiRelationCoursRessource()->VerifierArticle(ANumeroRelation, false);
    TXiSaisiePrecision* precisions = b->XiSaisiePrecision();
    const std::vector<uint32_t> saisies =
        NumerosParChamp(precisions->IndexRelationIndice, &TypeSaisiePrecision::NumeroRelationCoursRessource, ANumeroRelation);
    if (!saisies.empty()) {
        ComPtr<IServiceSaisiePrecision> service;
        GetServiceSaisiePrecision(GetListeProxiesServices(), service);
        service->SupprimerTableau(saisies, OOT_AnnulerSiErreur);
    }
    AjusterAnnulationsSurReductionRelation(ANumeroRelation, CDomaineVide);
}

void TServiceAccesCoursDirect::AjusterAnnulationsSurReductionRelation(uint32_t ANumeroRelation,
                                                                      const TypeDomaine& ADomaine) {
    TBaseXiBrv* b = Base();
    TypeRelationCoursRessource l;
    b->XiRelationCoursRessource()->LireArticle(ANumeroRelation, l);
    const TypeDomaine enleve = l.DomaineRelation - ADomaine;
    if (enleve.EstVide()) return;
    TXiAnnulationCours* annulations = b->XiAnnulationCours();
    std::vector<uint32_t> liste =
        annulations->NumerosAnnulationsParAbsenceSurDomaine(enleve, l.GenreRessource, l.NumeroRessource, l.NumeroCours);
    if (l.GenreRessource == PartieDivision) {
        TXiPartieDeClasse* parties = b->XiPartieDeClasse();
        const uint32_t classe = parties->GetNumeroClasse(l.NumeroRessource);
        bool autrePartie = false;
        for (uint32_t partie : b->XiRelationCoursRessource()->NumerosRessourcesDuCoursParGenreSurDomaine(
                 l.NumeroCours, PartieDivision, enleve))
            if (partie != l.NumeroRessource && parties->GetNumeroClasse(partie) == classe) autrePartie = true;
        if (!autrePartie && classe != 0)
            for (uint32_t n : annulations->NumerosAnnulationsParAbsenceSurDomaine(enleve, Classe, classe, l.NumeroCours))
                liste.push_back(n);
    }
    if (liste.empty()) return;
    ComPtr<IServiceAnnulationCoursDirect> service;
    GetServiceDeListe(GetListeProxiesServices(), service);
    service->ModifierDomaineTableau(liste, enleve, CDomaineVide, OOT_AnnulerSiErreur);
}

void TServiceAccesCoursDirect::ActualiserCoursSurModificationRelation(uint32_t ANumeroCours,
                                                                      const TypeDomaine& ADomaine) {
    TBaseXiBrv* b = Base();
    TXiCours* table = b->XiCours();
    TypeCours c;
    LireCours(ANumeroCours, c);
    // Stamped again within the same instant (a course's links made one after the other), the
    // record would be written unchanged: it is left as it is.
    if (c.Parente != CoursPere) {
        const TDateTime maintenant = Now();
        if (!(c.DerniereModif == maintenant)) {
            c.DerniereModif = maintenant;
            table->ModifierArticle(ANumeroCours, c);
        }
        // The record as just written: no second read.
        if (EstStatutEnseignementAccesCours(c.StatutCours) && EstPlaceAccesCours(c)) MarquerCours(ANumeroCours, c, ADomaine);
    }
    if (c.Parente != CoursSimple) {
        const uint32_t pere = c.Parente == CoursPere ? ANumeroCours : c.NumeroCoursPere;
        TypeCours p;
        LireCours(pere, p);
        const TypeCours avant = p;
        p.DerniereModif = Now();
        if (b->RequetesCours()->CoursPereAvecRessourcesPropres(pere)) p.InfosCours.Include(0);
        else p.InfosCours.Exclude(0);
        if (!(p.DerniereModif == avant.DerniereModif && p.InfosCours == avant.InfosCours)) table->ModifierArticle(pere, p);
    }
}

// ---------------------------------------------------------------------------------------------
// Buffered marks

TGestionMajCours* TServiceAccesCoursDirect::GestionMajCours() const {
    return Base()->GetCompagnon<TGestionMajCours>();
}

void TServiceAccesCoursDirect::MajCours(uint32_t ACours, const TypeDomaine& ADomaine) {
    TypeCours c;
    LireCours(ACours, c);
    MarquerCours(ACours, c, ADomaine);
}

void TServiceAccesCoursDirect::MarquerCours(uint32_t ACours, const TypeCours& ACoursLu, const TypeDomaine& ADomaine) {
    const TypeCours& c = ACoursLu;
    TypeGenresModificationRessource genres;
    if (c.StatutCours == EnseignementNormal) genres = {gmrTlx, gmrTlxActualise};
    else if (c.StatutCours == ConseilDeClasse) return;
    else genres = {gmrTlxActualise};
    if (TGestionMajCours* gestion = GestionMajCours(); gestion && gestion->EstModeBufferise()) {
        gestion->DoBufferiser(ACours, ADomaine);
        return;
    }
    ComPtr<IServiceModificationRessource> service;
    GetServiceModificationRessource(GetListeProxiesServices(), service);
    service->MarquerModifieeALaDateRessourcesDeCours(ACours, genres, ADomaine);
}

void TServiceAccesCoursDirect::BufferiserMajCours(bool& ABufferDejaEnCours) {
    TGestionMajCours* gestion = GestionMajCours();
    if (!gestion) {
        gestion = new TGestionMajCours(this);
        Base()->AjouterCompagnon(ClassOf<TGestionMajCours>(), gestion, true);
    }
    ABufferDejaEnCours = gestion->EstModeBufferise();
    if (!ABufferDejaEnCours) gestion->FBufferMajCours = std::make_unique<TAssociationCardinalDomaine>();
}

void TServiceAccesCoursDirect::LibererBufferMajCours(bool ABufferDejaEnCours) {
    if (ABufferDejaEnCours) return;
    TGestionMajCours* gestion = GestionMajCours();
    if (!gestion || !gestion->FBufferMajCours) return;
    // Detached first, so that the marks below are made at once; freed also when one raises.
    const std::unique_ptr<TAssociationCardinalDomaine> buffer = std::move(gestion->FBufferMajCours);
    TServiceAccesCoursDirect* service = gestion->FService ? gestion->FService : this;
    TypeListeNumerosEtDomaines marques = buffer->EnListeNumerosEtDomaines();
    service->MarquerCoursBufferises(marques.Items());
}

void TServiceAccesCoursDirect::MarquerCoursBufferises(const std::vector<TypeNumeroEtDomaine>& AMarques) {
    // Courses sharing a resource would each write its row again: the weeks each course's marks
    // give a resource and kind of change are gathered first, in the order they first reach it
    // (the order in which its rows are made), and each is written once.
    struct TMarqueRessource {
        TypeGenreRessourceEx Genre;
        uint32_t Ressource;
        TypeGenreModificationRessource Modification;
        TypeDomaine Domaine;
    };
    std::vector<TMarqueRessource> marques;
    std::unordered_map<uint64_t, size_t> rangs;
    TBaseXiBrv* b = Base();
    TXiRelationCoursRessource* relations = b->XiRelationCoursRessource();
    const TypeDomaine annee = b->ParametresAnnee()->DomaineAnnee();
    for (const TypeNumeroEtDomaine& e : AMarques) {
        TypeCours c;
        if (!TryLireCours(e.Numero, c) || c.StatutCours == ConseilDeClasse) continue;
        const bool normal = c.StatutCours == EnseignementNormal;
        for (uint32_t numero : relations->NumerosRelationsDuCoursSurDomaine(e.Numero, e.Domaine)) {
            TypeRelationCoursRessource r;
            relations->LireArticle(numero, r);
            const TypeGenreRessourceEx genre = GenreRessourceExDeGenreRessource(r.GenreRessource);
            const TypeDomaine domaine = r.DomaineRelation * e.Domaine * annee;
            for (TypeGenreModificationRessource m : {gmrTlx, gmrTlxActualise}) {
                if (m == gmrTlx && !normal) continue;
                const uint64_t cle = (uint64_t(genre) << 40) | (uint64_t(m) << 32) | r.NumeroRessource;
                const auto [it, nouvelle] = rangs.try_emplace(cle, marques.size());
                if (nouvelle)
                    marques.push_back({genre, r.NumeroRessource, m, domaine});
                else
                    marques[it->second].Domaine = marques[it->second].Domaine + domaine;
            }
        }
    }
    if (marques.empty()) return;
    ComPtr<IServiceModificationRessource> service;
    GetServiceModificationRessource(GetListeProxiesServices(), service);
    for (size_t i = 0; i < marques.size(); ++i) {
        const TMarqueRessource& m = marques[i];
        TypeGenresModificationRessource genres{m.Modification};
        // Both kinds of the same weeks in one call, the first before the second as a course's
        // marks make them.
        if (i + 1 < marques.size() && m.Modification == gmrTlx && marques[i + 1].Genre == m.Genre &&
            marques[i + 1].Ressource == m.Ressource && marques[i + 1].Modification == gmrTlxActualise &&
            marques[i + 1].Domaine == m.Domaine) {
            genres.Include(gmrTlxActualise);
            ++i;
        }
        service->MarquerModifieeALaDateRessourceDuGenre(m.Genre, m.Ressource, genres, m.Domaine);
    }
}

// ---------------------------------------------------------------------------------------------
// Notifications

void TServiceAccesCoursDirect::NotifierCoursConseil(uint32_t ANumeroCours, TypeOperationEvenement AOperation,
                                                    TypeCours& ACours) {
    Base()->Publisher()->NotifierApi(u"conseil", AOperation, &ACours, ANumeroCours);
}

void TServiceAccesCoursDirect::NotifierChangementTlx() { SignalerChangementTlx(Base(), 0); }

#include "services/lessonbook/ServiceCahierDeTexte.h"

#include "data/persistence/ResultatBase.h"
#include "declarations/lessonbook/ServicesContenusCahierDeTexte.h"
#include "declarations/lessonbook/ServicesTravailAFaire.h"
#include "queries/cours/RequetesCours.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/results/ResultatsStandards.h"
#include "services/lessonbook/ElementCahierDeTexte.h"
#include "services/lessonbook/ServiceVisaCahierDeTexte.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/homework/TableBrv_RelationCahierDeTexteElement.h"
#include "tables/homework/TableBrv_VisaCahierDeTexte.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <algorithm>

TLX_CLASS_IMPL(TServiceCahierDeTexte)

void TServiceCahierDeTexte::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiCahierDeTexte* t = b->XiCahierDeTexte();
    EnregistrerService(IServiceCahierDeTexte::Declaration(), 10,
                       ParametresArticlesParNom(IServiceCahierDeTexte::Declaration(),
                                                {{u"ANumeroCahierDeTexte", t},
                                                 {u"ANumeroCahier", t},
                                                 {u"ANumeroCahierSrce", t},
                                                 {u"ANumeroCahierDest", t},
                                                 {u"ATableauCahierDeTexte", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ACahierDetache", t},
                                                 {u"ANumeroCours", b->XiCours()},
                                                 {u"ANumeroCategorie", b->XiCategorieCahierDeTexte()},
                                                 {u"ANumeroContenuCree", b->XiContenuDeCours()},
                                                 {u"ANumeroTAFCree", b->XiTravailAFaire()}},
                                                {{u"ACahierDeTexte", t}}));
}

void TServiceCahierDeTexte::VerifierCoupleLibre(uint32_t ACours, const TypeDomaine& ADomaine) {
    // Entries without course (detached from theirs, whichever it was) make no pair: the entries
    // of several courses detached over the same weeks each keep their own.
    if (ACours == 0) return;
    if (TElementCahierDeTexte::CahierDuCoursSurDomaine(Base(), ACours, ADomaine) == 0) return;
    TCustomNetTable* netTable = nullptr;
    String nom;
    TableStockee(Base()->XiCahierDeTexte(), netTable, nom);
    ComPtr<IResultat> resultat(new TResultatBaseCreationImpossible(netTable, nom));
    resultat->Declencher();
    throw Exception(resultat_base_messages::SCreationImpossible);
}

uint32_t TServiceCahierDeTexte::CreerPourCoursEtDomaine(uint32_t ACours, const TypeDomaine& ADomaine) {
    VerifierCoupleLibre(ACours, ADomaine);
    TXiCahierDeTexte* t = Base()->XiCahierDeTexte();
    TypeCahierDeTexte c;
    t->InitialiserArticle(&c);
    c.NumeroCours = ACours;
    c.Domaine = ADomaine;
    return t->CreerArticle(c);
}

void TServiceCahierDeTexte::CreerSurModele(TypeCahierDeTexte& ACahierDeTexte, uint32_t& ANumeroCree) {
    VerifierCoupleLibre(ACahierDeTexte.NumeroCours, ACahierDeTexte.Domaine);
    ANumeroCree = Base()->XiCahierDeTexte()->CreerArticle(ACahierDeTexte);
}

void TServiceCahierDeTexte::Creer(uint32_t ANumeroCours, const TypeDomaine& ADomaine, uint32_t& ANumeroCree) {
    Base()->XiCours()->VerifierArticle(ANumeroCours, false);
    ANumeroCree = CreerPourCoursEtDomaine(ANumeroCours, ADomaine);
}

void TServiceCahierDeTexte::CreerAvecContenu(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                             uint32_t ANumeroCategorie, const String& ATitre, const String& ALibelle,
                                             uint32_t& ANumeroContenuCree, uint32_t& ANumeroCree) {
    EnTransaction([&] {
        Creer(ANumeroCours, ADomaine, ANumeroCree);
        Fournisseur<IServiceContenuDeCours>()->Creer(ANumeroCategorie, ATitre, ALibelle, ANumeroContenuCree);
        uint32_t lien = 0;
        Fournisseur<IServiceRelationCahierDeTexteElement>()->Creer(ANumeroCree, tGECDT_ContenuDeCours,
                                                                   ANumeroContenuCree, lien);
    });
}

void TServiceCahierDeTexte::CreerAvecTravailAFaire(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                   const TDateTime& ADate, const String& ALibelle,
                                                   TypeGenreTravailAFaire AGenreTAF, uint32_t& ANumeroTAFCree,
                                                   uint32_t& ANumeroCree) {
    EnTransaction([&] {
        Creer(ANumeroCours, ADomaine, ANumeroCree);
        Fournisseur<IServiceTravailAFaire>()->Creer(ALibelle, ADate, AGenreTAF, ANumeroTAFCree);
        uint32_t lien = 0;
        Fournisseur<IServiceRelationCahierDeTexteElement>()->Creer(ANumeroCree, tGECDT_TravailAFaire, ANumeroTAFCree,
                                                                   lien);
    });
}

void TServiceCahierDeTexte::CopierElements(uint32_t ASource, uint32_t ADestination, bool AAvecVisa,
                                           bool AActualiserDateTAF, bool ACopierRelationTAFEleve) {
    TBaseXiBrv* b = Base();
    TypeCahierDeTexte source, destination;
    b->XiCahierDeTexte()->LireArticle(ASource, source);
    b->XiCahierDeTexte()->LireArticle(ADestination, destination);
    if (source.Publie && !destination.Publie) ModifierPublication(ADestination, true);
    if (!source.CommentairePrive.empty() && destination.CommentairePrive.empty())
        ModifierCommentairePrive(ADestination, source.CommentairePrive);
    TXiRelationCahierDeTexteElement* liens = b->XiRelationCahierDeTexteElement();
    const std::vector<uint32_t> contenus = liens->ElementsDuCahierDeTexteDuGenre(ASource, tGECDT_ContenuDeCours);
    const std::vector<uint32_t> travaux = liens->ElementsDuCahierDeTexteDuGenre(ASource, tGECDT_TravailAFaire);
    uint32_t copie = 0;
    if (!contenus.empty()) {
        ComPtr<IServiceContenuDeCours> service = Fournisseur<IServiceContenuDeCours>();
        for (uint32_t c : contenus) service->CopierSurCahierDeTexte(c, ADestination, copie);
    }
    if (!travaux.empty()) {
        ComPtr<IServiceTravailAFaire> service = Fournisseur<IServiceTravailAFaire>();
        for (uint32_t w : travaux)
            service->CopierSurCahierDeTexte(w, ADestination, AActualiserDateTAF, ACopierRelationTAFEleve, copie);
    }
    if (!AAvecVisa) return;
    TXiVisaCahierDeTexte* visas = b->XiVisaCahierDeTexte();
    const std::vector<uint32_t> aCopier = visas->VisasDuCahierDeTexte(ASource);
    if (aCopier.empty()) return;
    ComPtr<IServiceVisaCahierDeTexte> service = Fournisseur<IServiceVisaCahierDeTexte>();
    // The copies keep the signers of the source's visas, whoever copies the entry.
    const TServiceVisaCahierDeTexte::TVisasAvecLEntree copieDesVisas;
    for (uint32_t n : aCopier) {
        TypeVisaCahierDeTexte v{};
        if (!visas->TryLireArticle(n, v)) continue;
        v.NumeroCahierDeTexte = ADestination;
        service->CreerSurModele(v, copie);
    }
}

uint32_t TServiceCahierDeTexte::CopierSurCours(uint32_t ACahier, uint32_t ACours, const TypeDomaine& ADomaine,
                                               bool AAvecVisa, bool AActualiserDateTAF, bool ACopierRelationTAFEleve) {
    Base()->XiCahierDeTexte()->VerifierArticle(ACahier, false);
    if (ACours != 0) Base()->XiCours()->VerifierArticle(ACours, false);
    const uint32_t copie = CreerPourCoursEtDomaine(ACours, ADomaine);
    CopierElements(ACahier, copie, AAvecVisa, AActualiserDateTAF, ACopierRelationTAFEleve);
    return copie;
}

void TServiceCahierDeTexte::CopierSurCoursEtDomaine(uint32_t ANumeroCahier, uint32_t ANumeroCours,
                                                    const TypeDomaine& ADomaine, bool AAvecVisa,
                                                    bool AActualiserDateTAF, bool ACopierRelationTAFEleve,
                                                    uint32_t& ANumeroCree) {
    if (ANumeroCours == 0) LeverArticleInexistant(Base()->XiCours());
    EnTransaction([&] {
        ANumeroCree = CopierSurCours(ANumeroCahier, ANumeroCours, ADomaine, AAvecVisa, AActualiserDateTAF,
                                     ACopierRelationTAFEleve);
    });
}

void TServiceCahierDeTexte::Fusionner(uint32_t ANumeroCahierSrce, uint32_t ANumeroCahierDest, bool AAvecVisa,
                                      bool AActualiserDateTAF, bool ACopierRelationTAFEleve) {
    TXiCahierDeTexte* t = Base()->XiCahierDeTexte();
    t->VerifierArticle(ANumeroCahierSrce, false);
    t->VerifierArticle(ANumeroCahierDest, false);
    // An entry merged into itself would be deleted with everything it holds.
    if (ANumeroCahierSrce == ANumeroCahierDest) LeverContexteIncorrect();
    EnTransaction([&] {
        CopierElements(ANumeroCahierSrce, ANumeroCahierDest, AAvecVisa, AActualiserDateTAF, ACopierRelationTAFEleve);
        Supprimer(ANumeroCahierSrce, false);
    });
}

void TServiceCahierDeTexte::Modifier(uint32_t ANumeroCahierDeTexte, TypeCahierDeTexte& ACahierDeTexte) {
    TXiCahierDeTexte* t = Base()->XiCahierDeTexte();
    TypeCahierDeTexte stocke;
    t->LireArticle(ANumeroCahierDeTexte, stocke);
    ACahierDeTexte.Ident = stocke.Ident;
    t->ModifierArticle(ANumeroCahierDeTexte, ACahierDeTexte);
}

void TServiceCahierDeTexte::ModifierCours(uint32_t ANumeroCahierDeTexte, uint32_t ANumeroCours) {
    Base()->XiCahierDeTexte()->VerifierArticle(ANumeroCahierDeTexte, false);
    Base()->XiCours()->VerifierArticle(ANumeroCours, false);
    ModifierLigneLue<TypeCahierDeTexte>(Base()->XiCahierDeTexte(), ANumeroCahierDeTexte,
                                        [&](TypeCahierDeTexte& c) { c.NumeroCours = ANumeroCours; });
}

void TServiceCahierDeTexte::DetacherCoursTemporairement(uint32_t ANumeroCahier, const TypeDomaine& ADomaine,
                                                        uint32_t& ACahierDetache) {
    EnTransaction([&] {
        TXiCahierDeTexte* t = Base()->XiCahierDeTexte();
        TypeCahierDeTexte c;
        t->LireArticle(ANumeroCahier, c);
        if (c.Domaine * TElementCahierDeTexte::SemainesAnnee() <= ADomaine) {
            c.NumeroCours = 0;
            t->ModifierArticle(ANumeroCahier, c);
            ACahierDetache = ANumeroCahier;
        } else {
            ACahierDetache = CopierSurCours(ANumeroCahier, 0, ADomaine, true, false, true);
        }
    });
}

void TServiceCahierDeTexte::RattacherCours(uint32_t ANumeroCahier, uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
    Base()->XiCahierDeTexte()->VerifierArticle(ANumeroCahier, false);
    Base()->XiCours()->VerifierArticle(ANumeroCours, false);
    ModifierLigneLue<TypeCahierDeTexte>(Base()->XiCahierDeTexte(), ANumeroCahier, [&](TypeCahierDeTexte& c) {
        c.NumeroCours = ANumeroCours;
        c.Domaine = ADomaine;
    });
}

void TServiceCahierDeTexte::ModifierPublication(uint32_t ANumeroCahierDeTexte, bool APublie) {
    ModifierLigneLue<TypeCahierDeTexte>(Base()->XiCahierDeTexte(), ANumeroCahierDeTexte,
                                        [&](TypeCahierDeTexte& c) { c.Publie = APublie; });
}

void TServiceCahierDeTexte::ModifierCommentairePrive(uint32_t ANumeroCahierDeTexte, const String& ACommentairePrive) {
    TXiCahierDeTexte* t = Base()->XiCahierDeTexte();
    VerifierModificationAutorisee(t, ANumeroCahierDeTexte);
    ModifierLigneLue<TypeCahierDeTexte>(t, ANumeroCahierDeTexte,
                                        [&](TypeCahierDeTexte& c) { c.CommentairePrive = ACommentairePrive; });
}

void TServiceCahierDeTexte::ModifierDomaineSurModificationPremierLundi(uint32_t ANumeroCahierDeTexte,
                                                                       int32_t ADecalageDomaine,
                                                                       const TypeDomaine& ADomaineAnnee) {
    EnTransaction([&] {
        TBaseXiBrv* b = Base();
        TypeCahierDeTexte c;
        if (!b->XiCahierDeTexte()->TryLireArticle(ANumeroCahierDeTexte, c)) return;
        const int64_t derniere = std::min<int64_t>(ADomaineAnnee.DerniereSemaine(), 52);
        const int64_t semaine = int64_t(c.Domaine.PremiereSemaine()) + ADecalageDomaine;
        bool garde = semaine > 0 && semaine <= derniere;
        // An entry detached from its course has no lessons to follow: it keeps the shifted week.
        if (garde && c.NumeroCours != 0)
            garde = b->RequetesCours()->DomaineCoursNonAnnule(c.NumeroCours).Contient(uint32_t(semaine));
        if (garde) {
            c.Domaine.Vider();
            c.Domaine.AjouterSemaine(uint32_t(semaine));
            Modifier(ANumeroCahierDeTexte, c);
        } else {
            Supprimer(ANumeroCahierDeTexte, true);
        }
    });
}

ComPtr<IResultat> TServiceCahierDeTexte::VerifierTableauSurModificationDerniereDate(
    std::span<const uint32_t> ATableauCahierDeTexte, const TypeDomaine& ADomaineAnnee,
    TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> resultat;
    CreerResultatModificationTableauPartielle(int32_t(ATableauCahierDeTexte.size()), resultat);
    ComPtr<IEditionResultatOperationTableau> edition = Supports<IEditionResultatOperationTableau>(resultat);
    const bool continuer = AOption != OOT_AnnulerSiErreur;
    const TypeDomaine annee = ADomaineAnnee * TElementCahierDeTexte::SemainesAnnee();
    TXiCahierDeTexte* t = Base()->XiCahierDeTexte();
    for (uint32_t n : ATableauCahierDeTexte) {
        try {
            TypeCahierDeTexte c;
            if (!t->TryLireArticle(n, c) || !(c.Domaine * annee).EstVide()) continue;
            Supprimer(n, true);
            edition->AjouterReussite();
        } catch (EResultat& e) {
            edition->AjouterException(&e, n, continuer);
        } catch (Exception& e) {
            edition->AjouterException(&e, n, continuer);
        }
    }
    ComPtr<IResultat> reponse;
    edition->GetResultat(reponse, AOption);
    return reponse;
}

void TServiceCahierDeTexte::Supprimer(uint32_t ANumeroCahierDeTexte, bool ASuppressionFichierExterne) {
    EnTransaction([&] {
        TBaseXiBrv* b = Base();
        b->XiCahierDeTexte()->VerifierArticle(ANumeroCahierDeTexte, false);
        TXiRelationCahierDeTexteElement* liens = b->XiRelationCahierDeTexteElement();
        const std::vector<uint32_t> contenus =
            liens->ElementsDuCahierDeTexteDuGenre(ANumeroCahierDeTexte, tGECDT_ContenuDeCours);
        const std::vector<uint32_t> travaux =
            liens->ElementsDuCahierDeTexteDuGenre(ANumeroCahierDeTexte, tGECDT_TravailAFaire);
        SupprimerParLeurService<IServiceRelationCahierDeTexteElement>(
            *this, liens->RelationsDuCahierDeTexteDuGenre(ANumeroCahierDeTexte, tGECDT_ContenuDeCours));
        SupprimerParLeurService<IServiceRelationCahierDeTexteElement>(
            *this, liens->RelationsDuCahierDeTexteDuGenre(ANumeroCahierDeTexte, tGECDT_TravailAFaire));
        if (!contenus.empty())
            Fournisseur<IServiceContenuDeCours>()->SupprimerTableau(contenus, ASuppressionFichierExterne,
                                                                   OOT_AnnulerSiErreur);
        if (!travaux.empty())
            Fournisseur<IServiceTravailAFaire>()->SupprimerTableau(travaux, ASuppressionFichierExterne,
                                                                  OOT_AnnulerSiErreur);
        {
            // The entry's visas go with it, whoever signed them.
            const TServiceVisaCahierDeTexte::TVisasAvecLEntree avecLEntree;
            SupprimerParLeurService<IServiceVisaCahierDeTexte>(
                *this, b->XiVisaCahierDeTexte()->VisasDuCahierDeTexte(ANumeroCahierDeTexte));
        }
        b->XiCahierDeTexte()->Supprimer(ANumeroCahierDeTexte);
    });
}

ComPtr<IResultat> TServiceCahierDeTexte::SupprimerTableau(std::span<const uint32_t> ATableauCahierDeTexte,
                                                          bool ASuppressionFichierExterne,
                                                          TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiCahierDeTexte(), true, ATableauCahierDeTexte, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n, ASuppressionFichierExterne); });
    });
    return r;
}

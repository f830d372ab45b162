#include "services/schoollife/ServicesDossierMedical.h"

#include "declarations/pupils/ServiceEleve.h"
#include "declarations/studentlife/ServicesVieScolaire.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/results/ResultatsStandards.h"
#include "services/people/ServicesPersonnes.h"
#include "services/schoollife/CadreVieScolaire.h"
#include "services/teaching/LiensModifies.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/schoollife/TableBrv_RelationActeMedicalPassageInfirmerie.h"
#include "tables/schoollife/TableBrv_RelationSymptomeMedicalPassageInfirmerie.h"

#include <vector>

TLX_CLASS_IMPL(TServiceDossierMedical)
TLX_CLASS_IMPL(TServiceInfoMedicale)
TLX_CLASS_IMPL(TServiceRelationDossierInfoMedical)
TLX_CLASS_IMPL(TServiceActeMedical)
TLX_CLASS_IMPL(TServiceSymptomeMedical)

namespace {

void VerifierLigneInfoMedicale(const TypeInfoMedicale& AInfo) {
    TServiceBrivel::VerifierEnumeration(AInfo.TypeInfo, IFM_Restriction);
    TServiceBrivel::VerifierEnumeration(AInfo.OrigineCreation, OCIFM_Pre_Restriction_Vegetarien);
}

} // namespace

// Medical files -----------------------------------------------------------------------------------

void TServiceDossierMedical::DeclarerProxies() {
    TXiDossierMedical* t = Base()->XiDossierMedical();
    const TDeclarationService& d = IServiceDossierMedical::Declaration();
    EnregistrerService(d, TypesDeClientVieScolaire,
                       ParametresArticlesParNom(
                           d, {{u"ANumeroDossierMedical", t}, {u"ATableauDossiersMedicaux", t}, {u"ANumeroCree", t}},
                           {{u"ADossierMedical", t}}));
}

void TServiceDossierMedical::CreerSurModele(TypeDossierMedical& ADossier, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiDossierMedical()->CreerArticle(ADossier);
}

void TServiceDossierMedical::Creer(const String& ANomMedecin, uint32_t& ANumeroCree) {
    TypeDossierMedical d{};
    Base()->XiDossierMedical()->RemplirArticleDefaut(d);
    d.NomMedecin = ANomMedecin;
    CreerSurModele(d, ANumeroCree);
}

void TServiceDossierMedical::ModifierNomMedecin(uint32_t N, const String& ANomMedecin) {
    ModifierLigneLue<TypeDossierMedical>(Base()->XiDossierMedical(), N,
                                         [&](TypeDossierMedical& d) { d.NomMedecin = ANomMedecin; });
}

void TServiceDossierMedical::ModifierTelephoneMedecin(uint32_t N, const String& ATelephoneMedecin) {
    ModifierLigneLue<TypeDossierMedical>(Base()->XiDossierMedical(), N,
                                         [&](TypeDossierMedical& d) { d.TelephoneMedecin = ATelephoneMedecin; });
}

void TServiceDossierMedical::ModifierHospitalisationAutorise(uint32_t N, bool AHospitalisationAutorisee) {
    ModifierLigneLue<TypeDossierMedical>(
        Base()->XiDossierMedical(), N, [&](TypeDossierMedical& d) { d.HospitatlisationAutorise = AHospitalisationAutorisee; });
}

void TServiceDossierMedical::ModifierCommentaire(uint32_t N, const String& ACommentaire) {
    ModifierLigneLue<TypeDossierMedical>(Base()->XiDossierMedical(), N,
                                         [&](TypeDossierMedical& d) { d.Commentaire = ACommentaire; });
}

void TServiceDossierMedical::ModifierCommentaireParent(uint32_t N, const String& ACommentaireParent) {
    ModifierLigneLue<TypeDossierMedical>(Base()->XiDossierMedical(), N,
                                         [&](TypeDossierMedical& d) { d.CommentaireParent = ACommentaireParent; });
}

void TServiceDossierMedical::Supprimer(uint32_t N) {
    TBaseXiBrv* b = Base();
    TypeDossierMedical d{};
    b->XiDossierMedical()->LireArticle(N, d);
    EnTransaction([&] {
        SupprimerParLeurService<IServiceRelationDossierInfoMedical>(
            *this, b->XiRelationDossierInfoMedical()->RelationsDeDossierMedical(N));
        const std::vector<uint32_t> eleves = b->XiEleve()->NumerosElevesDuDossierMedical(N);
        if (!eleves.empty()) {
            ComPtr<IServiceEleve> service;
            GetServiceEleve(GetListeProxiesServices(), service);
            for (uint32_t e : eleves) service->ModifierDossierMedical(e, 0);
        }
        b->XiDossierMedical()->Supprimer(N);
    });
}

ComPtr<IResultat> TServiceDossierMedical::SupprimerTableau(std::span<const uint32_t> ANumeros,
                                                           TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiDossierMedical(), true, ANumeros, AOption, true,
                                  [&](uint32_t n) { Supprimer(n); });
}

// Medical information items -----------------------------------------------------------------------

void TServiceInfoMedicale::DeclarerProxies() {
    TXiInfoMedicale* t = Base()->XiInfoMedicale();
    const TDeclarationService& d = IServiceInfoMedicale::Declaration();
    EnregistrerService(d, TypesDeClientVieScolaire,
                       ParametresArticlesParNom(
                           d, {{u"ANumeroInfoMedicale", t}, {u"ATableauInfosMedicales", t}, {u"ANumeroCree", t}},
                           {{u"AInfoMedicale", t}}));
}

void TServiceInfoMedicale::CreerSurModele(TypeInfoMedicale& AInfo, uint32_t& ANumeroCree) {
    VerifierLigneInfoMedicale(AInfo);
    ANumeroCree = Base()->XiInfoMedicale()->CreerArticle(AInfo);
}

void TServiceInfoMedicale::Creer(TypeGenreInfoMedicale ATypeInfo, const String& ALibelle, bool AAlimentaire,
                                 uint32_t& ANumeroCree) {
    TypeInfoMedicale i{};
    Base()->XiInfoMedicale()->RemplirArticleDefaut(i);
    i.TypeInfo = ATypeInfo;
    i.Libelle = ALibelle;
    i.Alimentaire = AAlimentaire;
    CreerSurModele(i, ANumeroCree);
}

void TServiceInfoMedicale::ModifierLibelle(uint32_t N, const String& ALibelle) {
    TXiInfoMedicale* t = Base()->XiInfoMedicale();
    VerifierModificationAutorisee(t, N);
    ModifierLigneLue<TypeInfoMedicale>(t, N, [&](TypeInfoMedicale& i) { i.Libelle = ALibelle; });
}

void TServiceInfoMedicale::ModifierOrigineCreation(uint32_t N, TypeOrigineCreationInfoMedicale AOrigineCreation) {
    TServiceBrivel::VerifierEnumeration(AOrigineCreation, OCIFM_Pre_Restriction_Vegetarien);
    TXiInfoMedicale* t = Base()->XiInfoMedicale();
    VerifierModificationAutorisee(t, N);
    ModifierLigneLue<TypeInfoMedicale>(t, N, [&](TypeInfoMedicale& i) { i.OrigineCreation = AOrigineCreation; });
}

void TServiceInfoMedicale::ModifierAlimentaire(uint32_t N, bool AAlimentaire) {
    TXiInfoMedicale* t = Base()->XiInfoMedicale();
    VerifierModificationAutorisee(t, N);
    ModifierLigneLue<TypeInfoMedicale>(t, N, [&](TypeInfoMedicale& i) { i.Alimentaire = AAlimentaire; });
}

void TServiceInfoMedicale::Supprimer(uint32_t N) {
    TBaseXiBrv* b = Base();
    VerifierSuppressionAutorisee(b->XiInfoMedicale(), N);
    EnTransaction([&] {
        SupprimerParLeurService<IServiceRelationDossierInfoMedical>(
            *this, b->XiRelationDossierInfoMedical()->RelationsDInfoMedicale(N));
        b->XiInfoMedicale()->Supprimer(N);
    });
}

ComPtr<IResultat> TServiceInfoMedicale::SupprimerTableau(std::span<const uint32_t> ANumeros,
                                                         TypeOptionOperationTableau AOption) {
    return ExecuterTableauParElement(Base()->XiInfoMedicale(), true, ANumeros, AOption, CT_ToutesExceptions,
                                     [&](uint32_t n) { Supprimer(n); });
}

// Links of a file to its items ----------------------------------------------------------------------

void TServiceRelationDossierInfoMedical::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationDossierInfoMedical* t = b->XiRelationDossierInfoMedical();
    const TDeclarationService& d = IServiceRelationDossierInfoMedical::Declaration();
    EnregistrerService(d, TypesDeClientVieScolaire,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroRelationDossierInfoMedical", t},
                                                 {u"ATableauRelationsDossierInfoMedical", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroDossierMedical", b->XiDossierMedical()},
                                                 {u"ANumeroInfoMedicale", b->XiInfoMedicale()},
                                                 {u"ATableauInfoMedicale", b->XiInfoMedicale()},
                                                 {u"ATableauInfosMedicalesAAjouter", b->XiInfoMedicale()},
                                                 {u"ATableauInfosMedicalesAEnlever", b->XiInfoMedicale()},
                                                 {u"ANumeroEleve", b->XiEleve()}},
                                                {{u"ARelationDossierInfoMedical", t}}));
}

void TServiceRelationDossierInfoMedical::CreerSurModele(TypeRelationDossierInfoMedical& ARelation,
                                                        uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiRelationDossierInfoMedical()->CreerArticle(ARelation);
}

void TServiceRelationDossierInfoMedical::Creer(uint32_t ADossier, uint32_t AInfo, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    b->XiDossierMedical()->VerifierArticle(ADossier, false);
    b->XiInfoMedicale()->VerifierArticle(AInfo, false);
    TypeRelationDossierInfoMedical r{};
    b->XiRelationDossierInfoMedical()->RemplirArticleDefaut(r);
    r.NumeroDossierMedical = ADossier;
    r.NumeroInfoMedicale = AInfo;
    CreerSurModele(r, ANumeroCree);
}

void TServiceRelationDossierInfoMedical::ModifierDateRappel(uint32_t N, const TDateTime& ADateRappel) {
    ModifierLigneLue<TypeRelationDossierInfoMedical>(Base()->XiRelationDossierInfoMedical(), N,
                                                     [&](TypeRelationDossierInfoMedical& r) { r.DateRappel = ADateRappel; });
}

ComPtr<IResultat> TServiceRelationDossierInfoMedical::CreerTableau(uint32_t ADossier, std::span<const uint32_t> AInfos,
                                                                   TypeOptionOperationTableau AOption) {
    VerifierOptionTableau(AOption);
    TBaseXiBrv* b = Base();
    b->XiDossierMedical()->VerifierArticle(ADossier, false);
    ComPtr<IResultat> resultat;
    CreerResultatCreationTableauPartielle(int32_t(AInfos.size()), resultat);
    ComPtr<IEditionResultatOperationTableau> edition = Supports<IEditionResultatOperationTableau>(resultat);
    edition->SetTable(b->XiInfoMedicale());
    edition->SetSansControleExistence(false);
    const bool continuer = AOption != OOT_AnnulerSiErreur;
    EnTransaction([&] {
        for (uint32_t info : AInfos) {
            try {
                uint32_t cree = 0;
                Creer(ADossier, info, cree);
                edition->AjouterReussite();
            } catch (Exception& e) {
                edition->AjouterException(&e, info, continuer);
            }
        }
    });
    ComPtr<IResultat> reponse;
    edition->GetResultat(reponse, AOption);
    return reponse;
}

void TServiceRelationDossierInfoMedical::ModifierInfosMedicalesDeLEleve(uint32_t AEleve,
                                                                        std::span<const uint32_t> AAjouter,
                                                                        std::span<const uint32_t> AEnlever,
                                                                        TypeOptionOperationTableau AOption) {
    VerifierOptionTableau(AOption);
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        TypeEleve eleve{};
        uint32_t dossier = b->XiEleve()->TryLireArticle(AEleve, eleve) ? eleve.NumeroDossierMedical : 0;
        if (dossier == 0) {
            ComPtr<IServiceDossierMedical> dossiers;
            GetServiceDossierMedical(GetListeProxiesServices(), dossiers);
            dossiers->Creer(String(), dossier);
            ComPtr<IServiceEleve> eleves;
            GetServiceEleve(GetListeProxiesServices(), eleves);
            eleves->ModifierDossierMedical(AEleve, dossier);
        }

        b->XiDossierMedical()->VerifierArticle(dossier, false);
        ComPtr<IResultat> retraits;
        CreerResultatCreationTableauPartielle(int32_t(AEnlever.size()), retraits);
        ComPtr<IEditionResultatOperationTableau> edition = Supports<IEditionResultatOperationTableau>(retraits);
        edition->SetTable(b->XiInfoMedicale());
        edition->SetSansControleExistence(false);
        const bool continuer = AOption != OOT_AnnulerSiErreur;
        for (uint32_t info : AEnlever) {
            try {
                // An item the file does not have is neither removed nor counted.
                const uint32_t lien = b->XiRelationDossierInfoMedical()->RelationDossierInfo(dossier, info);
                if (lien == 0) continue;
                Supprimer(lien);
                edition->AjouterReussite();
            } catch (Exception& e) {
                edition->AjouterException(&e, info, continuer);
            }
        }
        CreerTableau(dossier, AAjouter, AOption);
    });
}

void TServiceRelationDossierInfoMedical::Supprimer(uint32_t N) {
    TXiRelationDossierInfoMedical* t = Base()->XiRelationDossierInfoMedical();
    t->VerifierArticle(N, false);
    t->Supprimer(N);
}

ComPtr<IResultat> TServiceRelationDossierInfoMedical::SupprimerTableau(std::span<const uint32_t> ANumeros,
                                                                       TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationDossierInfoMedical(), true, ANumeros, AOption, true,
                                  [&](uint32_t n) { Supprimer(n); });
}

// Acts ------------------------------------------------------------------------------------------------

void TServiceActeMedical::DeclarerProxies() {
    TXiActeMedical* t = Base()->XiActeMedical();
    const TDeclarationService& d = IServiceActeMedical::Declaration();
    EnregistrerService(d, TypesDeClientVieScolaire,
                       ParametresArticlesParNom(
                           d, {{u"ANumeroActeMedical", t}, {u"ATableauActesMedicals", t}, {u"ANumeroCree", t}},
                           {{u"AActeMedical", t}}));
}

void TServiceActeMedical::CreerSurModele(TypeActeMedical& AActe, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiActeMedical()->CreerArticle(AActe);
}

void TServiceActeMedical::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TypeActeMedical a{};
    Base()->XiActeMedical()->RemplirArticleDefaut(a);
    a.Libelle = ALibelle;
    CreerSurModele(a, ANumeroCree);
}

void TServiceActeMedical::ModifierLibelle(uint32_t N, const String& ALibelle) {
    TXiActeMedical* t = Base()->XiActeMedical();
    VerifierModificationAutorisee(t, N);
    ModifierLigneLue<TypeActeMedical>(t, N, [&](TypeActeMedical& a) { a.Libelle = ALibelle; });
}

void TServiceActeMedical::Supprimer(uint32_t N) {
    TBaseXiBrv* b = Base();
    VerifierSuppressionAutorisee(b->XiActeMedical(), N);
    EnTransaction([&] {
        const std::vector<uint32_t> liens = b->XiRelationActeMedicalPassageInfirmerie()->PassagesDeLActe(N);
        if (!liens.empty()) {
            ComPtr<IServiceRelationActeMedicalPassageInfirmerie> service;
            GetServiceRelationActeMedicalPassageInfirmerie(GetListeProxiesServices(), service);
            for (uint32_t l : liens) service->SupprimerActeMedicalPassageInfirmerie(l);
        }
        b->XiActeMedical()->Supprimer(N);
    });
}

ComPtr<IResultat> TServiceActeMedical::SupprimerTableau(std::span<const uint32_t> ANumeros,
                                                        TypeOptionOperationTableau AOption) {
    return ExecuterTableauParElement(Base()->XiActeMedical(), true, ANumeros, AOption, CT_ToutesExceptions,
                                     [&](uint32_t n) { Supprimer(n); });
}

// Symptoms --------------------------------------------------------------------------------------------

void TServiceSymptomeMedical::DeclarerProxies() {
    TXiSymptomeMedical* t = Base()->XiSymptomeMedical();
    const TDeclarationService& d = IServiceSymptomeMedical::Declaration();
    EnregistrerService(d, TypesDeClientVieScolaire,
                       ParametresArticlesParNom(
                           d, {{u"ANumeroSymptomeMedical", t}, {u"ATableauSymptomesMedicals", t}, {u"ANumeroCree", t}},
                           {{u"ASymptomeMedical", t}}));
}

void TServiceSymptomeMedical::CreerSurModele(TypeSymptomeMedical& ASymptome, uint32_t& ANumeroCree) {
    TServiceBrivel::VerifierEnumeration(ASymptome.OrigineCreation, OCSM_Pre_MembreCasse);
    ANumeroCree = Base()->XiSymptomeMedical()->CreerArticle(ASymptome);
}

void TServiceSymptomeMedical::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TypeSymptomeMedical s{};
    Base()->XiSymptomeMedical()->RemplirArticleDefaut(s);
    s.OrigineCreation = OCSM_Utilisateur;
    s.Libelle = ALibelle;
    CreerSurModele(s, ANumeroCree);
}

void TServiceSymptomeMedical::ModifierLibelle(uint32_t N, const String& ALibelle) {
    TXiSymptomeMedical* t = Base()->XiSymptomeMedical();
    VerifierModificationAutorisee(t, N);
    ModifierLigneLue<TypeSymptomeMedical>(t, N, [&](TypeSymptomeMedical& s) { s.Libelle = ALibelle; });
}

void TServiceSymptomeMedical::Supprimer(uint32_t N) {
    TBaseXiBrv* b = Base();
    VerifierSuppressionAutorisee(b->XiSymptomeMedical(), N);
    EnTransaction([&] {
        const std::vector<uint32_t> liens = b->XiRelationSymptomeMedicalPassageInfirmerie()->PassagesDuSymptome(N);
        if (!liens.empty()) {
            ComPtr<IServiceRelationSymptomeMedicalPassageInfirmerie> service;
            GetServiceRelationSymptomeMedicalPassageInfirmerie(GetListeProxiesServices(), service);
            for (uint32_t l : liens) service->SupprimerSymptomeMedicalPassageInfirmerie(l);
        }
        b->XiSymptomeMedical()->Supprimer(N);
    });
}

ComPtr<IResultat> TServiceSymptomeMedical::SupprimerTableau(std::span<const uint32_t> ANumeros,
                                                            TypeOptionOperationTableau AOption) {
    return ExecuterTableauParElement(Base()->XiSymptomeMedical(), true, ANumeros, AOption, CT_ToutesExceptions,
                                     [&](uint32_t n) { Supprimer(n); });
}

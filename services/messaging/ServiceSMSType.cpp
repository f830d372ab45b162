#include "services/messaging/ServiceSMSType.h"

#include "declarations/internships/ServicesStagesEleves.h"
#include "declarations/messaging/ServicesCourriers.h"
#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "declarations/studentlife/ServicesRepasInternat.h"
#include "declarations/studentlife/ServicesSMSEnvoyes.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/internships/TableBrv_SuiviStage.h"
#include "tables/messaging/TableBrv_SMSEnvoye.h"
#include "tables/schoollife/TableBrv_Communication.h"
#include "tables/schoollife/TableBrv_SMSType.h"

TLX_CLASS_IMPL(TServiceSMSTypeCP)
TLX_CLASS_IMPL(TServiceSMSType)

TServiceSMSTypeCP::TServiceSMSTypeCP(TListeProxiesServicesInvocables* AListe, TXiSMSTypeCP* ASMSTypes,
                                     TBaseXiBrv* ABase)
    : TServiceBrivel(AListe, ABase), FSMSTypes(ASMSTypes) {}

ComPtr<IResultat> TServiceSMSTypeCP::ModifierLibelle(uint32_t ANumeroSMSType, const String& ALibelle) {
    VerifierModificationAutorisee(FSMSTypes, ANumeroSMSType);
    ModifierLigneLue<TypeSMSTypeCP>(FSMSTypes, ANumeroSMSType,
                                    [&](TypeSMSTypeCP& t) { t.Libelle = ALibelle; });
    return nullptr;
}

ComPtr<IResultat> TServiceSMSTypeCP::ModifierTexte(uint32_t ANumeroSMSType, const String& ATexte) {
    ModifierLigneLue<TypeSMSTypeCP>(FSMSTypes, ANumeroSMSType, [&](TypeSMSTypeCP& t) { t.Texte = ATexte; });
    return nullptr;
}

ComPtr<IResultat> TServiceSMSTypeCP::ModifierProposeParDefaut(uint32_t ANumeroSMSType,
                                                              bool AProposeParDefaut) {
    VerifierModificationAutorisee(FSMSTypes, ANumeroSMSType);
    ModifierLigneLue<TypeSMSTypeCP>(FSMSTypes, ANumeroSMSType,
                                    [&](TypeSMSTypeCP& t) { t.ProposeParDefaut = AProposeParDefaut; });
    return nullptr;
}

ComPtr<IResultat> TServiceSMSTypeCP::ModifierProposeParDefautTableau(
    std::span<const uint32_t> ATableauSMSTypes, bool AProposeParDefaut, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(FSMSTypes, false, ATableauSMSTypes, AOption, CT_ResultatsSeulement,
                            [&](uint32_t n) { ModifierProposeParDefaut(n, AProposeParDefaut); });
    });
    return r;
}

void TServiceSMSTypeCP::AvantSuppression(uint32_t) {}

ComPtr<IResultat> TServiceSMSTypeCP::Supprimer(uint32_t ANumeroSMSType) {
    EnTransaction([&] {
        VerifierSuppressionAutorisee(FSMSTypes, ANumeroSMSType);
        AvantSuppression(ANumeroSMSType);
        FSMSTypes->Supprimer(ANumeroSMSType);
    });
    return nullptr;
}

// School class ------------------------------------------------------------------------------

namespace {

// The rows of ATable naming the template, handed to their owner's array setter with no template;
// what it refuses is left (its result dropped).
template <class I>
void DetacherSMSTypeParService(const TServicesBase& AService, TXiClientServeur_* ASMSTypes, uint32_t ASMSType,
                               TXiClientServeur_* ATable) {
    const std::vector<uint32_t> lignes =
        ReferencantsDeLaPersonne(ASMSTypes, ASMSType, ATable, u"NumeroSMSType");
    AppelerSiReferencants<I>(AService, lignes,
                             [&](I* s) { s->ModifierSMSTypeTableau(lignes, 0, OOT_ContinuerSiErreur); });
}

} // namespace

TServiceSMSType::TServiceSMSType(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase)
    : TServiceSMSTypeCP(AListe, ABase->XiSMSType(), ABase) {}

void TServiceSMSType::DeclarerProxies() {
    const TDeclarationService& d = IServiceSMSType::Declaration();
    EnregistrerService(
        d, 10,
        ParametresArticlesParNom(
            d,
            {{u"ANumeroSMSType", FSMSTypes}, {u"ATableauSMSTypes", FSMSTypes}, {u"ANumeroCree", FSMSTypes}},
            {}));
}

ComPtr<IResultat> TServiceSMSType::Creer(TypeOrigineCreationSMSType AOrigineCreation,
                                         TypeGenreIndividuMessage AGenreDestinataire,
                                         TypeCategorieMessage ACategorie, const String& ALibelle,
                                         const String& ATexte,
                                         const TypeProduitsMessage& AProduitsUtilisateurs,
                                         const TypeOptionsVisibiliteMessage& AOptionsVisibilite,
                                         uint32_t& ANumeroCree) {
    TypeSMSTypeCP t{};
    FSMSTypes->RemplirArticleDefaut(t);
    t._OrigineCreation = OrdinalOrigineCreationSMSType(AOrigineCreation);
    t._GenreDestinataire = GenreIndividuMessageEnEntier(AGenreDestinataire);
    t._Categorie = CategorieMessageEnEntier(ACategorie);
    t.Libelle = ALibelle;
    t.Texte = ATexte;
    t.ProduitsUtilisateurs = AProduitsUtilisateurs;
    t._OptionsVisibilite = TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(AOptionsVisibilite);
    FSMSTypes->VerifierReferences(&t);
    ANumeroCree = FSMSTypes->CreerArticle(t);
    return nullptr;
}

ComPtr<IResultat> TServiceSMSType::Modifier(uint32_t ANumeroSMSType,
                                            TypeOrigineCreationSMSType AOrigineCreation,
                                            TypeGenreIndividuMessage AGenreDestinataire,
                                            TypeCategorieMessage ACategorie, const String& ALibelle,
                                            const String& ATexte, bool AProposeParDefaut,
                                            const TypeOptionsVisibiliteMessage& AOptionsVisibilite) {
    VerifierModificationAutorisee(FSMSTypes, ANumeroSMSType);
    ModifierLigneLue<TypeSMSTypeCP>(FSMSTypes, ANumeroSMSType, [&](TypeSMSTypeCP& t) {
        t._OrigineCreation = OrdinalOrigineCreationSMSType(AOrigineCreation);
        t._GenreDestinataire = GenreIndividuMessageEnEntier(AGenreDestinataire);
        t._Categorie = CategorieMessageEnEntier(ACategorie);
        t.Libelle = ALibelle;
        t.Texte = ATexte;
        t.ProposeParDefaut = AProposeParDefaut;
        t._OptionsVisibilite =
            TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(AOptionsVisibilite);
        t.ProduitsUtilisateurs = TypeProduitsMessage{PVQ_STV};
    });
    return nullptr;
}

ComPtr<IResultat> TServiceSMSType::ModifierGenreDestinataire(uint32_t ANumeroSMSType,
                                                             TypeGenreIndividuMessage AGenreDestinataire) {
    const int32_t genre = GenreIndividuMessageEnEntier(AGenreDestinataire);
    VerifierModificationAutorisee(FSMSTypes, ANumeroSMSType);
    ModifierLigneLue<TypeSMSTypeCP>(FSMSTypes, ANumeroSMSType,
                                    [&](TypeSMSTypeCP& t) { t._GenreDestinataire = genre; });
    return nullptr;
}

ComPtr<IResultat> TServiceSMSType::ModifierCategorie(uint32_t ANumeroSMSType,
                                                     TypeCategorieMessage ACategorie) {
    const int32_t categorie = CategorieMessageEnEntier(ACategorie);
    VerifierModificationAutorisee(FSMSTypes, ANumeroSMSType);
    ModifierLigneLue<TypeSMSTypeCP>(FSMSTypes, ANumeroSMSType,
                                    [&](TypeSMSTypeCP& t) { t._Categorie = categorie; });
    return nullptr;
}

void TServiceSMSType::AvantSuppression(uint32_t ANumero) {
    TBaseXiBrv* b = Base();
    DetacherSMSTypeParService<IServiceSMSEnvoye>(*this, FSMSTypes, ANumero, b->XiSMSEnvoye());
    DetacherSMSTypeParService<IServiceAbsenceEleve>(*this, FSMSTypes, ANumero, b->XiAbsenceEleve());
    DetacherSMSTypeParService<IServiceAbsenceInternat>(*this, FSMSTypes, ANumero, b->XiAbsenceInternat());
    DetacherSMSTypeParService<IServiceAbsenceRepas>(*this, FSMSTypes, ANumero, b->XiAbsenceRepas());
    DetacherSMSTypeParService<IServiceMotifAbsenceEleve>(*this, FSMSTypes, ANumero, b->XiMotifAbsenceEleve());
    DetacherSMSTypeParService<IServiceMotifRetard>(*this, FSMSTypes, ANumero, b->XiMotifRetard());
    DetacherSMSTypeParService<IServiceNaturePunition>(*this, FSMSTypes, ANumero, b->XiNaturePunition());
    DetacherSMSTypeParService<IServiceNatureSanction>(*this, FSMSTypes, ANumero, b->XiNatureSanction());
    DetacherSMSTypeParService<IServicePunition>(*this, FSMSTypes, ANumero, b->XiPunition());
    DetacherSMSTypeParService<IServiceRetard>(*this, FSMSTypes, ANumero, b->XiRetard());
    DetacherSMSTypeParService<IServiceSanction>(*this, FSMSTypes, ANumero, b->XiSanction());
    DetacherSMSTypeParService<IServiceSuiviAbsenceRetard>(*this, FSMSTypes, ANumero,
                                                          b->XiSuiviAbsenceRetard());
    DetacherSMSTypeParService<IServiceSuiviStage>(*this, FSMSTypes, ANumero, b->XiSuiviStage());
    // A sent SMS is logged as a communication with the family naming its template: the log keeps
    // the communication without it (else no template once used could ever be deleted).
    const std::vector<uint32_t> communications =
        ReferencantsDeLaPersonne(FSMSTypes, ANumero, b->XiCommunication(), u"NumeroSMSType");
    AppelerSiReferencants<IServiceCommunication>(*this, communications, [&](IServiceCommunication* s) {
        for (uint32_t c : communications) s->ModifierSMSType(c, 0);
    });
}

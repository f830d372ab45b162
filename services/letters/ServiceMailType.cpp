#include "services/letters/ServiceMailType.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/messaging/TableBrv_MailType.h"

TLX_CLASS_IMPL(TServiceMailTypeCP)
TLX_CLASS_IMPL(TServiceMailType)

TServiceMailTypeCP::TServiceMailTypeCP(TListeProxiesServicesInvocables* AListe, TXiMailTypeCP* AMailTypes,
                                       TBaseXiBrv* ABase)
    : TServiceBrivel(AListe, ABase), FMailTypes(AMailTypes) {}

template <class F>
void TServiceMailTypeCP::ModifierAutorise(uint32_t ANumero, F&& AChangement) {
    VerifierModificationAutorisee(FMailTypes, ANumero);
    ModifierLigneLue<TypeMailTypeCP>(FMailTypes, ANumero, std::forward<F>(AChangement));
}

ComPtr<IResultat> TServiceMailTypeCP::ModifierLibelle(uint32_t N, const String& ALibelle) {
    ModifierAutorise(N, [&](TypeMailTypeCP& m) { m.Libelle = ALibelle; });
    return nullptr;
}

ComPtr<IResultat> TServiceMailTypeCP::ModifierObjet(uint32_t N, const String& AObjet) {
    ModifierAutorise(N, [&](TypeMailTypeCP& m) { m.Objet = AObjet; });
    return nullptr;
}

ComPtr<IResultat> TServiceMailTypeCP::ModifierTexte(uint32_t N, const String& ATexte) {
    ModifierAutorise(N, [&](TypeMailTypeCP& m) { m.Texte = ATexte; });
    return nullptr;
}

ComPtr<IResultat> TServiceMailTypeCP::Supprimer(uint32_t ANumeroMailType) {
    VerifierSuppressionAutorisee(FMailTypes, ANumeroMailType);
    FMailTypes->Supprimer(ANumeroMailType);
    return nullptr;
}

// School class ------------------------------------------------------------------------------

TServiceMailType::TServiceMailType(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase)
    : TServiceMailTypeCP(AListe, ABase->XiMailType(), ABase) {}

void TServiceMailType::DeclarerProxies() {
    const TDeclarationService& d = IServiceMailType::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d, {{u"ANumeroMailType", FMailTypes}, {u"ANumeroCree", FMailTypes}},
                                                {}));
}

void TServiceMailType::Remplir(TypeMailTypeCP& AMailType, TypeOrigineCreationMailType AOrigineCreation,
                               TypeCategorieModeleMail ACategorie, const String& ALibelle, const String& AObjet,
                               const String& ATexte, TypeOptionsVisibiliteMessage AOptionsVisibilite) {
    VerifierEnumeration(AOrigineCreation, OCMT_Utilisateur);
    VerifierEnumeration(ACategorie, CMM_Divers);
    AMailType._OrigineCreation = int32_t(AOrigineCreation);
    AMailType._Categorie = CategorieEnEntier(ACategorie);
    AMailType.Libelle = ALibelle;
    AMailType.Objet = AObjet;
    AMailType.Texte = ATexte;
    AMailType.ProduitsUtilisateurs = TypeProduitsMessage{PVQ_BRIVEL};
    AMailType._OptionsVisibilite = TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(AOptionsVisibilite);
}

ComPtr<IResultat> TServiceMailType::Creer(TypeOrigineCreationMailType AOrigineCreation,
                                          TypeCategorieModeleMail ACategorie, const String& ALibelle,
                                          const String& AObjet, const String& ATexte,
                                          const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree) {
    TypeMailTypeCP m{};
    FMailTypes->RemplirArticleDefaut(m);
    Remplir(m, AOrigineCreation, ACategorie, ALibelle, AObjet, ATexte, AOptionsVisibilite);
    ANumeroCree = FMailTypes->CreerArticle(m);
    return nullptr;
}

ComPtr<IResultat> TServiceMailType::Modifier(uint32_t ANumeroMailType, TypeOrigineCreationMailType AOrigineCreation,
                                             TypeCategorieModeleMail ACategorie, const String& ALibelle,
                                             const String& AObjet, const String& ATexte,
                                             const TypeOptionsVisibiliteMessage& AOptionsVisibilite) {
    ModifierAutorise(ANumeroMailType, [&](TypeMailTypeCP& m) {
        Remplir(m, AOrigineCreation, ACategorie, ALibelle, AObjet, ATexte, AOptionsVisibilite);
    });
    return nullptr;
}

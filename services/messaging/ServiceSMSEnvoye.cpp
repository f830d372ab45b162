#include "services/messaging/ServiceSMSEnvoye.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/messaging/RandomObjet.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/messaging/TableBrv_SMSEnvoye.h"
#include "tables/schoollife/TableBrv_SMSType.h"

#include <algorithm>
#include <cstdio>

TLX_CLASS_IMPL(TServiceSMSEnvoyeCP)
TLX_CLASS_IMPL(TServiceSMSEnvoye)

TServiceSMSEnvoyeCP::TServiceSMSEnvoyeCP(TListeProxiesServicesInvocables* AListe, TXiSMSTypeCP* ASMSTypes,
                                         TXiSMSEnvoyeCP* ASMSEnvoyes, TBaseXiBrv* ABase)
    : TServiceBrivel(AListe, ABase), FSMSTypes(ASMSTypes), FSMSEnvoyes(ASMSEnvoyes) {}

ComPtr<IResultat> TServiceSMSEnvoyeCP::ModifierSMSType(uint32_t ANumeroSMSEnvoye, uint32_t ANumeroSMSType) {
    ModifierLigneLue<TypeSMSEnvoyeCP>(FSMSEnvoyes, ANumeroSMSEnvoye,
                                      [&](TypeSMSEnvoyeCP& s) { s.NumeroSMSType = ANumeroSMSType; });
    return nullptr;
}

ComPtr<IResultat> TServiceSMSEnvoyeCP::ModifierSMSTypeTableau(std::span<const uint32_t> ATableauSMSEnvoyes,
                                                              uint32_t ANumeroSMSType,
                                                              TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(FSMSEnvoyes, false, ATableauSMSEnvoyes, AOption, CT_ResultatsSeulement,
                            [&](uint32_t n) { ModifierSMSType(n, ANumeroSMSType); });
    });
    return r;
}

ComPtr<IResultat> TServiceSMSEnvoyeCP::ModifierEtat(uint32_t ANumeroSMSEnvoye, int32_t ACodeStatut,
                                                    const String& AErreur, double ACout) {
    VerifierModificationAutorisee(FSMSEnvoyes, ANumeroSMSEnvoye);
    ModifierLigneLue<TypeSMSEnvoyeCP>(FSMSEnvoyes, ANumeroSMSEnvoye, [&](TypeSMSEnvoyeCP& s) {
        s.CodeStatut = ACodeStatut;
        s.Erreur = AErreur;
        s.Cout = ACout;
    });
    return nullptr;
}

void TServiceSMSEnvoyeCP::AvantSuppression(uint32_t) {}

ComPtr<IResultat> TServiceSMSEnvoyeCP::Supprimer(uint32_t ANumeroSMSEnvoye) {
    EnTransaction([&] {
        VerifierSuppressionAutorisee(FSMSEnvoyes, ANumeroSMSEnvoye);
        AvantSuppression(ANumeroSMSEnvoye);
        FSMSEnvoyes->Supprimer(ANumeroSMSEnvoye);
    });
    return nullptr;
}

ComPtr<IResultat> TServiceSMSEnvoyeCP::SupprimerTableau(std::span<const uint32_t> ATableauSMSEnvoyes,
                                                        TypeOptionOperationTableau AOption) {
    // Each deletion is its own transaction; the array is one commit for the clients.
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(FSMSEnvoyes, true, ATableauSMSEnvoyes, AOption, CT_ResultatsSeulement,
                            [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}

ComPtr<IResultat> TServiceSMSEnvoyeCP::SupprimerTous(TypeOptionOperationTableau AOption) {
    std::vector<uint32_t> tous = FSMSEnvoyes->TousLesNumeros();
    std::sort(tous.begin(), tous.end());
    return SupprimerTableau(tous, AOption);
}

// School class ------------------------------------------------------------------------------

TServiceSMSEnvoye::TServiceSMSEnvoye(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase)
    : TServiceSMSEnvoyeCP(AListe, ABase->XiSMSType(), ABase->XiSMSEnvoye(), ABase) {}

void TServiceSMSEnvoye::DeclarerProxies() {
    const TDeclarationService& d = IServiceSMSEnvoye::Declaration();
    std::vector<TParametreArticle> articles = ParametresArticlesParNom(d,
                                                                       {{u"ANumeroSMSEnvoye", FSMSEnvoyes},
                                                                        {u"ATableauSMSEnvoyes", FSMSEnvoyes},
                                                                        {u"ANumeroCree", FSMSEnvoyes},
                                                                        {u"ANumeroSMSType", FSMSTypes}},
                                                                       {});
    std::vector<TXiClientServeur_*> individus;
    if (const auto* tables = Base()->AssocGenre()->TablesDeGenre(TypeInfo<TypeGenreIndividuMessage>()))
        individus = *tables;
    articles.push_back({u"Creer", u"ANumeroCible", nullptr, false, u"AGenreCible", individus});
    articles.push_back({u"Creer", u"ANumeroDestinataire", nullptr, false, u"AGenreDestinataire", individus});
    articles.push_back({u"GererSuppressionCibleOuDestinataire", u"ANumeroCibleOuDestinataire", nullptr, false,
                        u"AGenreCibleOuDestinataire", individus});
    EnregistrerService(d, 10, articles);
}

String TServiceSMSEnvoye::IdentifiantSMS(TDateTime ADate, uint32_t ATirage) {
    int a, mo, j, h, mi, s, ms;
    DecodeDateTime(ADate, a, mo, j, h, mi, s, ms);
    char texte[40];
    std::snprintf(texte, sizeof texte, "%02d%02d%02d%02d%02d%02d%.10u", a % 100, mo, j, h, mi, s, ATirage);
    return FromUtf8(texte);
}

ComPtr<IResultat> TServiceSMSEnvoye::Creer(const String& APNSMID, const TDateTime& ADateEnvoi,
                                           TypeGenreIndividuMessage AGenreCible, const String& ANomCible,
                                           const String& ANomClasseCible, uint32_t ANumeroCible,
                                           TypeGenreIndividuMessage AGenreDestinataire,
                                           const String& ANomDestinataire, const String& ATelDestinataire,
                                           uint32_t ANumeroDestinataire, const String& ALibelleSMSType,
                                           uint32_t ANumeroSMSType, const String& ATexte,
                                           TypeProduitMessage AProduitEnvoyeur, uint32_t& ANumeroCree) {
    if (ATelDestinataire.empty()) LeverContexteIncorrect();
    TypeSMSEnvoyeCP s{};
    FSMSEnvoyes->RemplirArticleDefaut(s);
    if (!APNSMID.empty()) s.VASMID = APNSMID;
    s.DateEnvoi = ADateEnvoi;
    s._GenreCible = GenreIndividuMessageEnEntier(AGenreCible);
    s.NomCible = ANomCible;
    s.NomClasseCible = ANomClasseCible;
    s.NumeroCible = ANumeroCible;
    s._GenreDestinataire = GenreIndividuMessageEnEntier(AGenreDestinataire);
    s.NomDestinataire = ANomDestinataire;
    s.TelDestinataire = ATelDestinataire;
    s.NumeroDestinataire = ANumeroDestinataire;
    s.LibelleSMSType = ALibelleSMSType;
    s.NumeroSMSType = ANumeroSMSType;
    s.Texte = ATexte;
    OrdinalDEnumere(int64_t(AProduitEnvoyeur), TypeInfo<TypeProduitVeltrane>());
    s.ProduitEnvoyeur = AProduitEnvoyeur;
    if (APNSMID.empty()) {
        do {
            s.VASMID = IdentifiantSMS(Now(), TRandomObjet::GetCardinal(999999999));
        } while (FSMSEnvoyes->SMSEnvoyeDeVASMID(s.VASMID) != 0);
    }
    FSMSEnvoyes->VerifierReferences(&s);
    ANumeroCree = FSMSEnvoyes->CreerArticle(s);
    return nullptr;
}

ComPtr<IResultat>
TServiceSMSEnvoye::GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenreCibleOuDestinataire,
                                                       uint32_t ANumeroCibleOuDestinataire) {
    auto* envoyes = static_cast<TXiSMSEnvoye*>(FSMSEnvoyes);
    EnTransaction([&] {
        for (uint32_t n :
             envoyes->NumerosSMSEnvoyesADestinataire(ANumeroCibleOuDestinataire, AGenreCibleOuDestinataire))
            ModifierLigneLue<TypeSMSEnvoyeCP>(envoyes, n,
                                              [](TypeSMSEnvoyeCP& s) { s.NumeroDestinataire = 0; });
        for (uint32_t n :
             envoyes->NumerosSMSEnvoyesSurCible(ANumeroCibleOuDestinataire, AGenreCibleOuDestinataire))
            ModifierLigneLue<TypeSMSEnvoyeCP>(envoyes, n, [](TypeSMSEnvoyeCP& s) { s.NumeroCible = 0; });
    });
    return nullptr;
}

// Declared services: each operation at its wire index, and each parameter travelling in the
// request, the reply or both as its declaration says.

#include "services/documents/ServiceBrv_FichierExterne.h"
#include "services/documents/ServiceInformationBase.h"
#include "services/documents/ServiceRapportDImport.h"
#include "declarations/references/ServicesReferences.h"
#include "services/settings/ServicesListesReference.h"
#include "tables/common/ServicesBase.h"
#include "transport/invocation/InfoServiceInvocable.h"
#include "transport/invocation/ListeProxiesServices.h"
#include "transport/invocation/ProxyServiceInvocable.h"
#include "transport/invocation/tests/ServiceEssai.h"

#include <gtest/gtest.h>

namespace {

// "E" travels in the request, "S" in the reply, "R" by reference: the modes of each entry.
String ModesDeclares(const TDeclarationService& ADeclaration, const String& AMethode) {
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(ADeclaration));
    TInfoMethodeServiceInvocable* m = info->GetInfoMethodeDeNom(AMethode);
    String modes;
    for (int32_t i = 0; i < m->GetNombreParametres(); ++i) {
        const TypeModesParametre p = m->GetIEmeInfoParametre(i)->FModes;
        if (i) modes += u' ';
        modes += m->GetIEmeInfoParametre(i)->FNom + u':';
        if (p.Contains(mpEntrant)) modes += u'E';
        if (p.Contains(mpSortant)) modes += u'S';
        if (p.Contains(mpParReference)) modes += u'R';
    }
    return modes;
}

int32_t IndiceDeclare(const TDeclarationService& ADeclaration, const String& AMethode) {
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(ADeclaration));
    for (int32_t i = 3; i < info->NombreMethodes(); ++i)
        if (info->GetInfoMethodeDIndice(i)->FNom == AMethode) return i;
    return -1;
}

} // namespace

TEST(DeclarationsServices, OperationsSitAtTheirWireIndices) {
    const struct {
        const TDeclarationService& Declaration;
        const char16_t* Methode;
        int32_t Indice;
    } cas[] = {
        {IServicePays::Declaration(), u"Creer", 3},
        {IServicePays::Declaration(), u"Supprimer", 7},
        {IServiceRelationProfessionSituation::Declaration(), u"SupprimerTableau", 5},
        {IServiceParametresLibelle::Declaration(), u"ModifierLibelleSemaineA", 3},
        {IServiceParametresLibelle::Declaration(), u"RemplirSequencesParDefaut", 11},
        {IServiceFichierExterne::Declaration(), u"CreerFichier", 3},
        {IServiceFichierExterne::Declaration(), u"GetStreamFichier", 17},
        {IServiceFichierExterneServeur::Declaration(), u"GetStreamFichierServeur", 3},
        {IServiceInformationBase::Declaration(), u"SupprimerToutes", 9},
        {IServiceRapportDImport::Declaration(), u"RecupererStreamFichier", 6},
    };
    for (const auto& c : cas) EXPECT_EQ(IndiceDeclare(c.Declaration, c.Methode), c.Indice) << ToUtf8(c.Methode);
}

TEST(DeclarationsServices, EachParameterTravelsAsDeclared) {
    // A plain stream object goes both ways; declared out, it only comes back.
    EXPECT_EQ(ModesDeclares(IServiceFichierExterne::Declaration(), u"CreerFichier"),
              u"ANomFichierRelatif:E AGenre:E AStream:ES ANumeroCree:SR");
    EXPECT_EQ(ModesDeclares(IServiceFichierExterne::Declaration(), u"GetStreamFichier"),
              u"ANumeroFichierExterne:E AStream:SR");
    // Declared const, a stream object only goes.
    EXPECT_EQ(ModesDeclares(IServiceRapportDImport::Declaration(), u"Modifier"),
              u"ANumeroRapportDImport:E ADate:E ACreateur:E AStreamFichier:E");
    // A var record goes both ways; a function's result comes back.
    EXPECT_EQ(ModesDeclares(IServiceInformationBase::Declaration(), u"CreerSurModele"),
              u"AInformationBase:ESR AVraimentSurModele:E ANumeroCree:SR");
    EXPECT_EQ(ModesDeclares(IServiceRelationProfessionSituation::Declaration(), u"SupprimerTableau"),
              u"Result:SR ATableauRelations:E AOption:E");
    EXPECT_EQ(ModesDeclares(IServiceParametresLibelle::Declaration(), u"RemplirSequencesParDefaut"), u"");
}

namespace {

// A call of the establishments service leaves as its invocation order, byte for byte: the
// service's GUID, the operation's wire index, then the in values (names as strings, the uses as
// their set's one byte); the created number only comes back.
TEST(DeclarationsServices, AnEstablishmentCallTravelsAsItsInvocationOrder) {
    TListeProxiesServicesInvocables vide;
    TInterlocuteurBoucleEssai serveur{2, nullptr};
    serveur.ListeParDefaut = &vide;
    TInterlocuteurBoucleEssai client{3, &serveur};
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceEtablissement::Declaration()));
    ComPtr<IProxyServiceInvocable> proxy(new TProxyGeneriqueServiceInvocable(info.get(), false, 10));
    proxy->SetInvocateur(ComPtr<IInvocateurService>(new TInvocateurServiceInterlocuteur(&client, TGUID{})).get());
    ComPtr<IServiceEtablissement> distant = Supports<IServiceEtablissement>(proxy);
    ASSERT_TRUE(distant);
    EXPECT_EQ(IndiceDeclare(IServiceEtablissement::Declaration(), u"Creer"), 4);
    EXPECT_EQ(IndiceDeclare(IServiceEtablissement::Declaration(), u"SupprimerTableau"), 30);

    uint32_t numero = 0;
    // The server has no such service: its refusal comes back as an exception.
    EXPECT_THROW(distant->Creer(u"Lycée", u"0350001A", TypeUtilisationsEtablissement{UE_Eleve, UE_VSprof}, numero),
                 EExceptionSerialisable);
    const TBytes guid = Hex("07 FF 25 2C 7B E6 56 4C B7 71 2F 43 F2 82 26 A6");
    EXPECT_EQ(client.Requete, Chaine("TORDREINVOCATIONSERVICE") + Hex("01") + TBytes(16, 0) + guid +
                                  Hex("04 00 00 00") + Hex("17 00 00 00") + Chaine("Lycée") + Chaine("0350001A") +
                                  Hex("05") + Hex("00 00 00 00"));
}

} // namespace

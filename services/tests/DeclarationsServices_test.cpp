// Declared services: each operation at its wire index, and each parameter travelling in the
// request, the reply or both as its declaration says.

#include "services/documents/ServiceBrv_FichierExterne.h"
#include "services/documents/ServiceInformationBase.h"
#include "services/documents/ServiceRapportDImport.h"
#include "services/settings/ServicesListesReference.h"
#include "transport/invocation/InfoServiceInvocable.h"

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

#include "services/companies/ServiceEntreprise.h"

#include "data/valuetypes/EnumerationsMessages.h"
#include "declarations/internships/ServicesStages.h"
#include "declarations/internships/ServicesStagesEleves.h"
#include "declarations/messaging/ServicesLettreEnvoyee.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/studentlife/ServicesSMSEnvoyes.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/internships/TableBrv_RelationEntrepriseMetier.h"
#include "tables/internships/TableBrv_Stage.h"
#include "tables/messaging/TableBrv_SMSEnvoye.h"
#include "tables/references/TableBrv_CompagnieAssurance.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"

#include <vector>

TLX_CLASS_IMPL(TServiceEntreprise)

void TServiceEntreprise::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiEntreprise* t = b->XiEntreprise();
    const TDeclarationService& d = IServiceEntreprise::Declaration();
    std::vector<TParametreArticle> articles =
        ParametresArticlesParNom(d,
                                 {{u"ANumeroEntreprise", t},
                                  {u"ATableauEntreprise", t},
                                  {u"ATableauEntreprises", t},
                                  {u"ANumeroCree", t},
                                  {u"ANumeroVille", b->XiVille()},
                                  {u"ANumeroPays", b->XiPays()},
                                  {u"ANumeroDomaineProfessionnel", b->XiDomaineProfessionnel()},
                                  {u"ANumeroCompagnieAssurance", b->XiCompagnieAssurance()},
                                  {u"ATableauMetier", b->XiMetier()}},
                                 {{u"AEntreprise", t}, {u"ACoordonnees", b->XiCoordonnees()}});
    // ASiegeSocial is a head office's number in one operation and its whole record in another.
    articles.push_back({u"ModifierSiegeSocial", u"ASiegeSocial", b->XiSiegeSocial()});
    articles.push_back({u"ModifierSiegeSocialSurModele", u"ASiegeSocial", b->XiSiegeSocial(), true});
    EnregistrerService(d, 10, articles);
}

void TServiceEntreprise::Changer(uint32_t ANumeroEntreprise, const std::function<void(TypeEntreprise&)>& AChangement) {
    TXiEntreprise* t = Base()->XiEntreprise();
    VerifierModificationAutorisee(t, ANumeroEntreprise);
    ModifierLigneLue<TypeEntreprise>(t, ANumeroEntreprise, AChangement);
}

void TServiceEntreprise::ChangerAdresse(uint32_t ANumeroEntreprise,
                                        const std::function<void(IServiceCoordonnees*, uint32_t)>& AExistante,
                                        const std::function<void(TypeCoordonnees&)>& ANouvelle) {
    TXiEntreprise* t = Base()->XiEntreprise();
    TypeEntreprise e{};
    t->LireArticle(ANumeroEntreprise, e);
    EnTransaction([&] {
        if (ModifierAdresseDeLaPersonne(*this, e.NumeroCoordonnees, AExistante, ANouvelle))
            t->ModifierArticle(ANumeroEntreprise, e);
    });
}

uint32_t TServiceEntreprise::SiegeSocialExistant(uint32_t ANumeroEntreprise) {
    TXiEntreprise* t = Base()->XiEntreprise();
    VerifierModificationAutorisee(t, ANumeroEntreprise);
    TypeEntreprise e{};
    t->LireArticle(ANumeroEntreprise, e);
    return e.NumeroSiegeSocial && Base()->XiSiegeSocial()->Existe(e.NumeroSiegeSocial) ? e.NumeroSiegeSocial : 0;
}

// A company made or rewritten from a whole record (a client's copy of another company, a second
// site say) takes no address record that another row holds: sharing it, the one's new address
// would be the other's and the one's deletion would be refused. Refused, as for persons, with
// "Modification impossible"; 0 and a record nobody holds pass.
void TServiceEntreprise::VerifierAdresseNonPartagee(uint32_t AAncienne, uint32_t ANouvelle) {
    if (ANouvelle == 0 || ANouvelle == AAncienne) return;
    Fournisseur<IServiceCoordonnees>()->FaireSurChangement(AAncienne, ANouvelle, false);
}

void TServiceEntreprise::CreerSurModele(TypeEntreprise& AEntreprise, uint32_t& ANumeroCree) {
    VerifierAdresseNonPartagee(0, AEntreprise.NumeroCoordonnees);
    ANumeroCree = Base()->XiEntreprise()->CreerArticle(AEntreprise);
}

void TServiceEntreprise::Creer(const String& ARaisonSociale, uint32_t& ANumeroCree) {
    TypeEntreprise e{};
    Base()->XiEntreprise()->RemplirArticleDefaut(e);
    e.RaisonSociale = ARaisonSociale;
    CreerSurModele(e, ANumeroCree);
}

void TServiceEntreprise::Modifier(uint32_t ANumeroEntreprise, TypeEntreprise& AEntreprise) {
    TXiEntreprise* t = Base()->XiEntreprise();
    TypeEntreprise lue{};
    t->LireArticle(ANumeroEntreprise, lue);
    VerifierAdresseNonPartagee(lue.NumeroCoordonnees, AEntreprise.NumeroCoordonnees);
    AEntreprise.Ident = lue.Ident;
    t->ModifierArticle(ANumeroEntreprise, AEntreprise);
}

void TServiceEntreprise::ModifierAdresse1(uint32_t ANumeroEntreprise, const String& AAdresse1) {
    ChangerAdresse(
        ANumeroEntreprise, [&](IServiceCoordonnees* s, uint32_t c) { s->ModifierAdresse1(c, AAdresse1); },
        [&](TypeCoordonnees& c) { c.Adresse1 = AAdresse1; });
}

void TServiceEntreprise::ModifierAdresse2(uint32_t ANumeroEntreprise, const String& AAdresse2) {
    ChangerAdresse(
        ANumeroEntreprise, [&](IServiceCoordonnees* s, uint32_t c) { s->ModifierAdresse2(c, AAdresse2); },
        [&](TypeCoordonnees& c) { c.Adresse2 = AAdresse2; });
}

void TServiceEntreprise::ModifierAdresse3(uint32_t ANumeroEntreprise, const String& AAdresse3) {
    ChangerAdresse(
        ANumeroEntreprise, [&](IServiceCoordonnees* s, uint32_t c) { s->ModifierAdresse3(c, AAdresse3); },
        [&](TypeCoordonnees& c) { c.Adresse3 = AAdresse3; });
}

void TServiceEntreprise::ModifierAdresse4(uint32_t ANumeroEntreprise, const String& AAdresse4) {
    ChangerAdresse(
        ANumeroEntreprise, [&](IServiceCoordonnees* s, uint32_t c) { s->ModifierAdresse4(c, AAdresse4); },
        [&](TypeCoordonnees& c) { c.Adresse4 = AAdresse4; });
}

void TServiceEntreprise::ModifierCodePostal(uint32_t ANumeroEntreprise, const String& ACodePostal) {
    ChangerAdresse(
        ANumeroEntreprise, [&](IServiceCoordonnees* s, uint32_t c) { s->ModifierCodePostal(c, ACodePostal); },
        [&](TypeCoordonnees& c) { c.CodePostal = ACodePostal; });
}

void TServiceEntreprise::ModifierVille(uint32_t ANumeroEntreprise, uint32_t ANumeroVille) {
    ChangerAdresse(
        ANumeroEntreprise, [&](IServiceCoordonnees* s, uint32_t c) { s->ModifierNumeroVille(c, ANumeroVille); },
        [&](TypeCoordonnees& c) { c.NumeroVille = ANumeroVille; });
}

void TServiceEntreprise::ModifierPays(uint32_t ANumeroEntreprise, uint32_t ANumeroPays) {
    ChangerAdresse(
        ANumeroEntreprise, [&](IServiceCoordonnees* s, uint32_t c) { s->ModifierNumeroPays(c, ANumeroPays); },
        [&](TypeCoordonnees& c) { c.NumeroPays = ANumeroPays; });
}

void TServiceEntreprise::ModifierTelFixe(uint32_t ANumeroEntreprise, const String& ATelFixe) {
    ChangerAdresse(
        ANumeroEntreprise, [&](IServiceCoordonnees* s, uint32_t c) { s->ModifierTelephoneFixe(c, ATelFixe); },
        [&](TypeCoordonnees& c) { c.TelephoneFixe = ATelFixe; });
}

// A number that designates no company changes nothing and raises nothing.
void TServiceEntreprise::ModifierTelMobile(uint32_t ANumeroEntreprise, const TypeTelephonePortable& ATelMobile) {
    if (!Base()->XiEntreprise()->Existe(ANumeroEntreprise)) return;
    ChangerAdresse(
        ANumeroEntreprise,
        [&](IServiceCoordonnees* s, uint32_t c) { s->ModifierTelephonePortable(c, ATelMobile); },
        [&](TypeCoordonnees& c) { c.TelephonePortable = ATelMobile; });
}

// The fax number is kept in the address's other telephone.
void TServiceEntreprise::ModifierFax(uint32_t ANumeroEntreprise, const String& AFax) {
    ChangerAdresse(
        ANumeroEntreprise, [&](IServiceCoordonnees* s, uint32_t c) { s->ModifierAutreTelephone(c, AFax); },
        [&](TypeCoordonnees& c) { c.AutreTelephone = AFax; });
}

void TServiceEntreprise::ModifierEMail(uint32_t ANumeroEntreprise, const String& AEMail) {
    ChangerAdresse(
        ANumeroEntreprise, [&](IServiceCoordonnees* s, uint32_t c) { s->ModifierEmail(c, AEMail, true); },
        [&](TypeCoordonnees& c) { c.Email = AEMail; });
}

void TServiceEntreprise::ModifierDomaineProfessionnel(uint32_t ANumeroEntreprise,
                                                      uint32_t ANumeroDomaineProfessionnel) {
    VerifierReferenceOuZero(Base()->XiDomaineProfessionnel(), ANumeroDomaineProfessionnel);
    Changer(ANumeroEntreprise,
            [&](TypeEntreprise& e) { e.NumeroDomaineProfessionnel = ANumeroDomaineProfessionnel; });
}

ComPtr<IResultat> TServiceEntreprise::ModifierDomaineProfessionnelTableau(std::span<const uint32_t> ATableauEntreprise,
                                                                          uint32_t ANumeroDomaineProfessionnel,
                                                                          TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiEntreprise(), false, ATableauEntreprise, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { ModifierDomaineProfessionnel(n, ANumeroDomaineProfessionnel); });
    });
    return r;
}

void TServiceEntreprise::ModifierRaisonSociale(uint32_t ANumeroEntreprise, const String& ARaisonSociale) {
    Changer(ANumeroEntreprise, [&](TypeEntreprise& e) { e.RaisonSociale = ARaisonSociale; });
}

void TServiceEntreprise::ModifierNoSIRET(uint32_t ANumeroEntreprise, const String& ANoSIRET) {
    Changer(ANumeroEntreprise, [&](TypeEntreprise& e) { e.NoSIRET = ANoSIRET; });
}

void TServiceEntreprise::ModifierNoAPE(uint32_t ANumeroEntreprise, const String& ANoAPE) {
    Changer(ANumeroEntreprise, [&](TypeEntreprise& e) { e.NoAPE = ANoAPE; });
}

void TServiceEntreprise::ModifierNoURSSAF(uint32_t ANumeroEntreprise, const String& ANoURSSAF) {
    Changer(ANumeroEntreprise, [&](TypeEntreprise& e) { e.NoURSSAF = ANoURSSAF; });
}

// The table's reference check refuses a number that designates no insurance company.
void TServiceEntreprise::ModifierCompagnieAssurance(uint32_t ANumeroEntreprise, uint32_t ANumeroCompagnieAssurance) {
    Changer(ANumeroEntreprise, [&](TypeEntreprise& e) { e.NumeroCompagnieAssurance = ANumeroCompagnieAssurance; });
}

void TServiceEntreprise::ModifierPoliceAssurance(uint32_t ANumeroEntreprise, const String& APoliceAssurance) {
    Changer(ANumeroEntreprise, [&](TypeEntreprise& e) { e.PoliceAssurance = APoliceAssurance; });
}

void TServiceEntreprise::ModifierHebergement(uint32_t ANumeroEntreprise, bool AHebergement) {
    Changer(ANumeroEntreprise, [&](TypeEntreprise& e) { e.Hebergement = AHebergement; });
}

void TServiceEntreprise::InverserHebergement(uint32_t ANumeroEntreprise) {
    Changer(ANumeroEntreprise, [](TypeEntreprise& e) { e.Hebergement = !e.Hebergement; });
}

void TServiceEntreprise::ModifierCommentaire(uint32_t ANumeroEntreprise, const String& ACommentaire) {
    Changer(ANumeroEntreprise, [&](TypeEntreprise& e) { e.Commentaire = ACommentaire; });
}

// The company's links replaced by one per trade given (0 skipped). A trade given twice fails on
// the links' unique pair and the whole change rolls back.
void TServiceEntreprise::ModifierMetiers(uint32_t ANumeroEntreprise, std::span<const uint32_t> ATableauMetier) {
    TBaseXiBrv* b = Base();
    VerifierModificationAutorisee(b->XiEntreprise(), ANumeroEntreprise);
    EnTransaction([&] {
        SupprimerParLeurService<IServiceRelationEntrepriseMetier>(
            *this, b->XiRelationEntrepriseMetier()->MetiersDeLEntreprise(ANumeroEntreprise));
        ComPtr<IServiceRelationEntrepriseMetier> liens;
        for (uint32_t metier : ATableauMetier) {
            if (metier == 0) continue;
            if (!liens) liens = Fournisseur<IServiceRelationEntrepriseMetier>();
            uint32_t lien = 0;
            liens->Creer(ANumeroEntreprise, metier, lien);
        }
    });
}

ComPtr<IResultat> TServiceEntreprise::ModifierMetiersTableau(std::span<const uint32_t> ATableauEntreprise,
                                                             std::span<const uint32_t> ATableauMetier,
                                                             TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiEntreprise(), false, ATableauEntreprise, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { ModifierMetiers(n, ATableauMetier); });
    });
    return r;
}

void TServiceEntreprise::ModifierSiegeSocial(uint32_t ANumeroEntreprise, uint32_t ASiegeSocial) {
    VerifierReferenceOuZero(Base()->XiSiegeSocial(), ASiegeSocial);
    Changer(ANumeroEntreprise, [&](TypeEntreprise& e) { e.NumeroSiegeSocial = ASiegeSocial; });
}

// Nothing without a head office.
void TServiceEntreprise::ModifierCoordonneesSiegeSocial(uint32_t ANumeroEntreprise,
                                                        const TypeCoordonnees& ACoordonnees) {
    if (const uint32_t siege = SiegeSocialExistant(ANumeroEntreprise))
        Fournisseur<IServiceSiegeSocial>()->ModifierCoordonnees(siege, ACoordonnees);
}

// Nothing without a head office.
void TServiceEntreprise::ModifierSiegeSocialSurModele(uint32_t ANumeroEntreprise,
                                                      const TypeSiegeSocial& ASiegeSocial) {
    if (const uint32_t siege = SiegeSocialExistant(ANumeroEntreprise))
        Fournisseur<IServiceSiegeSocial>()->ModifierSurModele(siege, ASiegeSocial);
}

// Everything that depends on the company goes with it, each through its owner's service, in
// one transaction; its head office, insurance company and professional domain stay. The tutors'
// service is asked only when the company has tutors; the letters and messages sent keep their
// rows without the company's number.
void TServiceEntreprise::Supprimer(uint32_t ANumeroEntreprise) {
    TBaseXiBrv* b = Base();
    TXiEntreprise* t = b->XiEntreprise();
    t->VerifierArticle(ANumeroEntreprise, false);
    EnTransaction([&] {
        SupprimerParLeurService<IServiceOffreDeStage>(*this, b->XiOffreDeStage()->OffresDeLEntreprise(ANumeroEntreprise));
        SupprimerParLeurService<IServiceStage>(*this, b->XiStage()->StagesDeLEntreprise(ANumeroEntreprise));
        const std::vector<uint32_t> maitres = b->XiMaitreDeStage()->MaitresDeStageDeLEntreprise(ANumeroEntreprise);
        if (!maitres.empty()) Fournisseur<IServiceMaitreDeStage>()->SupprimerTableau(maitres, OOT_AnnulerSiErreur);
        SupprimerParLeurService<IServiceRelationEntrepriseMetier>(
            *this, b->XiRelationEntrepriseMetier()->MetiersDeLEntreprise(ANumeroEntreprise));

        if (TXiLettreEnvoyee* lettres = b->XiLettreEnvoyee()) {
            std::vector<uint32_t> nommees = lettres->LettresDeLaCible(ANumeroEntreprise, GIM_RespEntreprise);
            const std::vector<uint32_t> recues = lettres->LettresDuDestinataire(ANumeroEntreprise, GIM_RespEntreprise);
            nommees.insert(nommees.end(), recues.begin(), recues.end());
            AppelerSiReferencants<IServiceLettreEnvoyee>(*this, nommees, [&](IServiceLettreEnvoyee* l) {
                l->GererSuppressionCibleOuDestinataire(GIM_RespEntreprise, ANumeroEntreprise);
            });
        }
        if (TXiSMSEnvoye* sms = b->XiSMSEnvoye()) {
            std::vector<uint32_t> nommes = sms->NumerosSMSEnvoyesSurCible(ANumeroEntreprise, GIM_RespEntreprise);
            const std::vector<uint32_t> recus = sms->NumerosSMSEnvoyesADestinataire(ANumeroEntreprise, GIM_RespEntreprise);
            nommes.insert(nommes.end(), recus.begin(), recus.end());
            AppelerSiReferencants<IServiceSMSEnvoye>(*this, nommes, [&](IServiceSMSEnvoye* s) {
                s->GererSuppressionCibleOuDestinataire(GIM_RespEntreprise, ANumeroEntreprise);
            });
        }

        TypeEntreprise e{};
        t->LireArticle(ANumeroEntreprise, e);
        t->Supprimer(ANumeroEntreprise);
        if (e.NumeroCoordonnees && b->XiCoordonnees()->Existe(e.NumeroCoordonnees))
            Fournisseur<IServiceCoordonnees>()->Supprimer(e.NumeroCoordonnees);
    });
}

// With OOT_AnnulerSiErreur the whole array is one transaction; otherwise each company's
// deletion stands on its own.
ComPtr<IResultat> TServiceEntreprise::SupprimerTableau(std::span<const uint32_t> ATableauEntreprises,
                                                       TypeOptionOperationTableau AOption) {
    return ExecuterTableauParElement(Base()->XiEntreprise(), true, ATableauEntreprises, AOption,
                                     CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
}

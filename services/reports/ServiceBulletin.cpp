#include "services/reports/ServiceBulletin.h"

#include "data/settings/ParametresBrv_Configuration.h"
#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/common/ServicesBase.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"

TLX_CLASS_IMPL(TServiceBulletin)

void TServiceBulletin::DeclarerProxies() {
    const TDeclarationService& d = IServiceBulletin::Declaration();
    TBaseXiBrv* b = Base();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroBulletin", b->XiBulletin()},
                                                 {u"ANumeroCree", b->XiBulletin()},
                                                 {u"ATableauBulletins", b->XiBulletin()},
                                                 {u"ANumeroEntete", b->XiEntete()}},
                                                {{u"ABulletin", b->XiBulletin()}}));
}

void TServiceBulletin::VerifierEnumerations(const TypeBulletin& ABulletin) {
    VerifierEnumeration(ABulletin.OrigineCreation, OCB_Pre_Standard);
    VerifierEnumeration(ABulletin.AfficherDestinataire, AD_AfficherAdresse);
    VerifierEnumeration(ABulletin.EvolutionEleve.GenreEvolution, ComparaisonClasse);
}

void TServiceBulletin::CreerSurModele(TypeBulletin& ABulletin, uint32_t& ANumeroCree) {
    VerifierEnumerations(ABulletin);
    // A layout made from a record is the user's, a copy of the predefined one too: the table
    // holds one predefined layout, made with the base, and would refuse a second as a duplicate.
    ABulletin.OrigineCreation = OCB_Utilisateur;
    ANumeroCree = Base()->XiBulletin()->CreerArticle(ABulletin);
}

void TServiceBulletin::Creer(const String& ANom, uint32_t& ANumeroCree) {
    TypeBulletin r{};
    Base()->XiBulletin()->RemplirArticleDefaut(r);
    r.Nom = ANom;
    ANumeroCree = Base()->XiBulletin()->CreerArticle(r);
}

void TServiceBulletin::Modifier(uint32_t ANumeroBulletin, TypeBulletin& ABulletin) {
    VerifierEnumerations(ABulletin);
    TypeAffichageAbsencePourBulletinClasse& absences = ABulletin.AffichageAbsenceBulletinClasse;
    if (!absences.AfficherAbsences) absences.PreciserAbsencesInjustifiees = false;
    if (!absences.PreciserAbsencesInjustifiees) absences.AfficherUniquementInjustifiees = false;
    EnTransaction([&] {
        TXiBulletin* t = Base()->XiBulletin();
        TypeBulletin stocke{};
        t->LireArticle(ANumeroBulletin, stocke);
        // The origin is what finds the predefined layout when the base is loaded again: a record
        // sent with another one would make it a plain layout (then deletable, its links with it)
        // and let another take its place. Its name is refused as ModifierNom refuses it.
        if (ABulletin.Nom != stocke.Nom) VerifierModificationAutorisee(t, ANumeroBulletin);
        ABulletin.Ident = stocke.Ident;
        ABulletin.OrigineCreation = stocke.OrigineCreation;
        t->ModifierArticle(ANumeroBulletin, ABulletin);
        SuivreGestionECTS(ABulletin.AfficherECTS);
    });
}

void TServiceBulletin::SuivreGestionECTS(bool AAfficherECTS) {
    TParametresConfiguration* p = Base()->ParametresConfiguration();
    if (!p) return;
    const bool gestion = p->Valeurs().GestionECTS;
    if (AAfficherECTS == gestion) return;
    // Off only once no layout shows credits any more.
    if (!AAfficherECTS && !Base()->XiBulletin()->AucunBulletinAvecECTS()) return;
    Fournisseur<IServiceParametresConfiguration>()->ModifierGestionECTS(AAfficherECTS);
}

void TServiceBulletin::ModifierNom(uint32_t ANumeroBulletin, const String& ANom) {
    VerifierModificationAutorisee(Base()->XiBulletin(), ANumeroBulletin);
    ModifierLigneLue<TypeBulletin>(Base()->XiBulletin(), ANumeroBulletin, [&](TypeBulletin& r) { r.Nom = ANom; });
}

void TServiceBulletin::ModifierNumeroEntete(uint32_t ANumeroBulletin, uint32_t ANumeroEntete) {
    ModifierLigneLue<TypeBulletin>(Base()->XiBulletin(), ANumeroBulletin,
                                   [&](TypeBulletin& r) { r.NumeroEntete = ANumeroEntete; });
}

void TServiceBulletin::Supprimer(uint32_t ANumeroBulletin) {
    TBaseXiBrv* b = Base();
    TXiBulletin* t = b->XiBulletin();
    VerifierSuppressionAutorisee(t, ANumeroBulletin);
    EnTransaction([&] {
        const std::vector<uint32_t> liens = b->XiRelationPeriodeNotationClasse()->RelationsDuBulletin(ANumeroBulletin);
        AppelerSiReferencants<IServiceRelationPeriodeNotationClasse>(
            *this, liens, [&](IServiceRelationPeriodeNotationClasse* s) {
                for (uint32_t lien : liens) s->ModifierBulletin(lien, t->NumeroBulletinStandard());
            });
        t->Supprimer(ANumeroBulletin);
    });
}

ComPtr<IResultat> TServiceBulletin::SupprimerTableau(std::span<const uint32_t> ATableauBulletins,
                                                     TypeOptionOperationTableau AOption) {
    VerifierEnumeration(AOption, OOT_ContinuerSiErreurRetourSucces);
    return ExecuterTableauParElement(Base()->XiBulletin(), true, ATableauBulletins, AOption, CT_ToutesExceptions,
                                     [&](uint32_t n) { Supprimer(n); });
}

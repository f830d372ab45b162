#include "services/reports/ServiceMaquetteReleve.h"

#include "declarations/classes/ServicesClasses.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/timetable/TableBrv_Classe.h"

TLX_CLASS_IMPL(TServiceMaquetteReleve)

void TServiceMaquetteReleve::DeclarerProxies() {
    const TDeclarationService& d = IServiceMaquetteReleve::Declaration();
    TBaseXiBrv* b = Base();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroMaquetteReleve", b->XiMaquetteReleve()},
                                                 {u"ANumeroCree", b->XiMaquetteReleve()},
                                                 {u"ATableauMaquettesReleve", b->XiMaquetteReleve()},
                                                 {u"ANumeroEntete", b->XiEntete()}},
                                                {}));
}

void TServiceMaquetteReleve::ModifierMaquette(uint32_t ANumero, TypeControleMaquette AControle,
                                              const std::function<void(TypeMaquetteReleve&)>& AChangement) {
    TXiMaquetteReleve* t = Base()->XiMaquetteReleve();
    if (AControle == CM_Modifiable)
        VerifierModificationAutorisee(t, ANumero);
    else if (AControle == CM_Existe)
        t->VerifierArticle(ANumero, false);
    ModifierLigneLue<TypeMaquetteReleve>(t, ANumero, AChangement);
}

void TServiceMaquetteReleve::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TypeMaquetteReleve m{};
    Base()->XiMaquetteReleve()->RemplirArticleDefaut(m);
    m.Libelle = ALibelle;
    ANumeroCree = Base()->XiMaquetteReleve()->CreerArticle(m);
}

#define TLX_SETTER_MAQUETTE(Operation, TypeValeur, Champ, Controle)                                        \
    void TServiceMaquetteReleve::Operation(uint32_t ANumeroMaquetteReleve, TypeValeur AValeur) {           \
        ModifierMaquette(ANumeroMaquetteReleve, Controle, [&](TypeMaquetteReleve& m) { m.Champ = AValeur; }); \
    }
TLX_CHAMPS_MAQUETTE_RELEVE(TLX_SETTER_MAQUETTE)
#undef TLX_SETTER_MAQUETTE

void TServiceMaquetteReleve::ModifierAfficherDestinataire(uint32_t ANumeroMaquetteReleve,
                                                          TypeAffichageDestinataire AAfficherDestinataire) {
    VerifierEnumeration(AAfficherDestinataire, AD_AfficherAdresse);
    ModifierMaquette(ANumeroMaquetteReleve, CM_Existe, [&](TypeMaquetteReleve& m) {
        m.AfficherDestinataire = AAfficherDestinataire;
        if (AAfficherDestinataire == AD_NePasAfficher) m.DestinataireNomPlusPrenom = false;
        if (AAfficherDestinataire != AD_AfficherAdresse) m.DestinataireFormatEnveloppe = false;
    });
}

void TServiceMaquetteReleve::ModifierAvecCadreEsthetiqueReleve(uint32_t ANumeroMaquetteReleve,
                                                               TypeBlocsPiedDeReleve ABlocsPiedDeReleve,
                                                               bool AAvecCadre) {
    // The block indexes the template's array: a value beyond it is refused before any read.
    VerifierEnumeration(ABlocsPiedDeReleve, BPR_Appreciation);
    ModifierMaquette(ANumeroMaquetteReleve, CM_Existe,
                     [&](TypeMaquetteReleve& m) { m.EsthetiqueReleve[ABlocsPiedDeReleve].AvecCadre = AAvecCadre; });
}

void TServiceMaquetteReleve::ModifierCouleurFondEsthetiqueReleve(uint32_t ANumeroMaquetteReleve,
                                                                 TypeBlocsPiedDeReleve ABlocsPiedDeReleve,
                                                                 TColor ACouleur) {
    VerifierEnumeration(ABlocsPiedDeReleve, BPR_Appreciation);
    ModifierMaquette(ANumeroMaquetteReleve, CM_Existe,
                     [&](TypeMaquetteReleve& m) { m.EsthetiqueReleve[ABlocsPiedDeReleve].CouleurFond = ACouleur; });
}

void TServiceMaquetteReleve::ModifierNumeroEntete(uint32_t ANumeroMaquetteReleve, uint32_t ANumeroEntete) {
    ModifierMaquette(ANumeroMaquetteReleve, CM_Lecture, [&](TypeMaquetteReleve& m) {
        m.NumeroEntete = ANumeroEntete;
        m.AfficherEnteteEtablissement = true;
    });
}

void TServiceMaquetteReleve::Supprimer(uint32_t ANumeroMaquetteReleve) {
    TBaseXiBrv* b = Base();
    TXiMaquetteReleve* t = b->XiMaquetteReleve();
    VerifierSuppressionAutorisee(t, ANumeroMaquetteReleve);
    EnTransaction([&] {
        const std::vector<uint32_t> classes = b->XiClasse()->NumerosClassesDeLaMaquetteReleve(ANumeroMaquetteReleve);
        AppelerSiReferencants<IServiceClasse>(*this, classes, [&](IServiceClasse* s) {
            for (uint32_t c : classes) s->ModifierMaquetteReleve(c, t->NumeroMaquetteStandard());
        });
        t->Supprimer(ANumeroMaquetteReleve);
    });
}

ComPtr<IResultat> TServiceMaquetteReleve::SupprimerTableau(std::span<const uint32_t> ATableauMaquettesReleve,
                                                           TypeOptionOperationTableau AOption) {
    VerifierEnumeration(AOption, OOT_ContinuerSiErreurRetourSucces);
    return ExecuterTableauParElement(Base()->XiMaquetteReleve(), true, ATableauMaquettesReleve, AOption,
                                     CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
}

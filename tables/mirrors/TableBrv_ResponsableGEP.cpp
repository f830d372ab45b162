#include "tables/mirrors/TableBrv_ResponsableGEP.h"

#include "tables/pattern/RechercheTolerante.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_Situation.h"

TLX_CLASS_IMPL(TXiResponsableGEP_Base)
TLX_CLASS_IMPL(TXiResponsableGEP)

TXiResponsableGEP_Base::TXiResponsableGEP_Base(TXiCivilite* ACivilites, TXiPays* APays,
                                               TXiProfession* AProfessions, TXiSituation* ASituations)
    : TXiClientServeur(modeNonIndexe), FCivilites(ACivilites), FPays(APays), FProfessions(AProfessions),
      FSituations(ASituations) {
    IndexIdentite = DeclarerIndex(true, {u"Nom", u"Prenoms", u"Adresse1", u"NumeroCivilite"});
    IndexCivilite = DeclarerIndex(false, {u"NumeroCivilite"});
    IndexIdentSconet = DeclarerIndex(false, {u"IdentSconet"});
    IndexPays = DeclarerIndex(false, {u"NumeroPays"});
    IndexProfession = DeclarerIndex(false, {u"NumeroProfession"});
    IndexSituation = DeclarerIndex(false, {u"NumeroSituation"});
}

void TXiResponsableGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FCivilites) DeclarerReferencement(u"NumeroCivilite", FCivilites, true);
    if (FPays) DeclarerReferencement(u"NumeroPays", FPays, true);
    if (FProfessions) DeclarerReferencement(u"NumeroProfession", FProfessions, true);
    if (FSituations) DeclarerReferencement(u"NumeroSituation", FSituations, true);
}

void TXiResponsableGEP::RemplirArticleDefaut(TypeResponsableGEP& ARecord) {
    TXiResponsableGEP_Base::RemplirArticleDefaut(ARecord);
    ARecord.IdPrv = IdPrvNonAttribue;
}

uint32_t TXiResponsableGEP::ChercherParIdentite(const String& ANom, const String& APrenoms, bool ATolerant,
                                                uint32_t ACivilite, const String& AAdresse1) {
    TypeResponsableGEP cle{};
    cle.Nom = ATolerant ? CleRechercheTolerante(ANom) : ANom;
    cle.Prenoms = ATolerant ? CleRechercheTolerante(APrenoms) : APrenoms;
    cle.Adresse1 = ATolerant ? CleRechercheTolerante(AAdresse1) : AAdresse1;
    cle.NumeroCivilite = ACivilite;
    if (!ATolerant) return IndexIdentite->Chercher(cle);
    TParcoursIndex<TypeResponsableGEP> parcours = IndexIdentite->ParcoursDepuisCle(cle);
    if (!parcours.Suivant()) return 0;
    const TypeResponsableGEP& premier = parcours.Article();
    return NomsEquivalents(premier.Nom, ANom) && NomsEquivalents(premier.Prenoms, APrenoms) &&
                   NomsEquivalents(premier.Adresse1, AAdresse1) && premier.NumeroCivilite == ACivilite
               ? parcours.Numero()
               : 0;
}

#include "exchange/nationalbuild/DonneesElevesGEP.h"

#include "data/settings/ParametresBrv_Configuration.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "engine/occupation/WinEffectif.h"
#include "exchange/nationalbuild/CorrespondanceClasses.h"
#include "exchange/nationalbuild/CorrespondancesGEP.h"
#include "exchange/nationalbuild/EtapesStructureGEP.h"
#include "exchange/nationalbuild/GroupesGEP.h"
#include "exchange/nationalbuild/RecuperationGEP.h"
#include "exchange/nationalbuild/ResponsablesGEP.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "host/Patience.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/common/ServicesBase.h"

bool BasculerGestionParElevesGEP(TBaseXiBrv* ABase, const String& AQuestion) {
    if (MessageSimple(true, AQuestion, String(), GMS_Question, TypeBoutonsMessageSimple{BMS_Oui, BMS_Non}, nullptr,
                      false, true) != cReponseMessageSimpleOui)
        return false;
    ServiceExigeGEP<IServiceParametresConfiguration>(ABase)->ModifierGestionParEleves(true);
    return true;
}

TBasculeGestionParElevesGEP& BasculeGestionParElevesGEP() {
    static TBasculeGestionParElevesGEP bascule = &BasculerGestionParElevesGEP;
    return bascule;
}

namespace donnees_eleves_gep {

// The base managed per pupil: already, or switched once the question is answered yes.
bool PasserEnGestionParEleves(TBaseXiBrv* ABase) {
    if (ABase->ParametresConfiguration()->Valeurs().GestionParEleves) return true;
    const String question = String(SQuestionRemplacementEffectifs) + u" " + SNomSourceEleves + u" ?";
    return BasculeGestionParElevesGEP()(ABase, question);
}

} // namespace donnees_eleves_gep

TypeComptesElevesGEP ConstruireElevesEtResponsablesGEP(TBaseXiBrv* ABase, TypeOptionsChampsVidesGEP AOptions) {
    const TypeComptesElevesGEP comptes = RecupererElevesGEP(ABase, AOptions);
    TypeAssociationResponsablesGEP association;
    RecupererResponsablesGEP(ABase, AOptions, association);
    if (RecuperationGEP().Mode == TypeModesRecuperationGEP{MRG_IdentifiantsSeuls}) return comptes;
    RecupererLiensElevesResponsablesGEP(ABase, association);
    try {
        ServiceExigeGEP<IServiceResponsable>(ABase)->SupprimerNonDeleguesSansEleve(OOT_ContinuerSiErreur);
    } catch (const Exception&) {
        // a failure of the deletion leaves the guardians
    }
    return comptes;
}

String RecupererDonneesEleves(TBaseXiBrv* ABase, const std::vector<String>& AElevesEnEchec, int32_t ADernierEnEchec,
                              TypeOptionsChampsVidesGEP AOptions) {
    TRecuperationGEP& recuperation = RecuperationGEP();
    recuperation.DernierRapport.clear();
    recuperation.RecuperationAbandonnee = !donnees_eleves_gep::PasserEnGestionParEleves(ABase);
    if (recuperation.RecuperationAbandonnee) return String();
    EtablirCorrespondances(ABase, true);
    if (recuperation.NombreClassesSansCorrespondant > 0) MettreEnCorrespondanceClasses(ABase);
    recuperation.NouveauxMEFGEP.clear();
    ConstruireMEFGEP(ABase);
    ConstruireRelationsMatiereMEFGEP(ABase);
    recuperation.NouveauxMEFGEP.clear();
    const std::vector<uint32_t> extraitsAvant = ElevesExtraits(ABase);
    const TypeComptesElevesGEP comptes = ConstruireElevesEtResponsablesGEP(ABase, AOptions);
    if (recuperation.Mode.Contains(MRG_AvecGroupes)) AffecterElevesGroupesGEP(ABase);
    if (RetablirElevesExtraits(ABase, extraitsAvant)) CalculerEffectifs(true);
    const String texte = TexteRapportRecuperationEleves(recuperation.Mode, comptes.Importes, comptes.MisAJour,
                                                        AElevesEnEchec, ADernierEnEchec);
    recuperation.DernierRapport = texte;
    if (!texte.empty())
        MessageSimple(true, texte, STitreRapportRecuperationEleves, GMS_Information, TypeBoutonsMessageSimple{BMS_OK},
                      nullptr, false, true);
    return texte;
}

bool RecupererElevesSIECLE(TBaseXiBrv* ABase, const std::vector<uint32_t>& AEtablissements,
                           const std::vector<String>& AElevesEnEchec, int32_t ADernierEnEchec,
                           TypeOptionsChampsVidesGEP AOptions) {
    TRecuperationGEP& recuperation = RecuperationGEP();
    recuperation.EtablissementsATraiter = AEtablissements;
    try {
        ExecuterAvecPatience(String(u"Traduction des fichiers ") + SNomSourceEleves,
                             [&] { RecupererDonneesEleves(ABase, AElevesEnEchec, ADernierEnEchec, AOptions); });
    } catch (...) {
        recuperation.EtablissementsATraiter.reset();
        throw;
    }
    recuperation.EtablissementsATraiter.reset();
    return recuperation.RecuperationAbandonnee;
}

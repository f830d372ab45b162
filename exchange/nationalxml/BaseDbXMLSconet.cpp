#include "exchange/nationalxml/BaseDbXMLSconet.h"

#include "exchange/nationalxml/ArticlesDbSconetBEE.h"
#include "exchange/nationalxml/ConversionBaseDbXML.h"
#include "exchange/nationalxml/DbXMLReader.h"
#include "exchange/nationalxml/LecteurSax.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/rtl/Format.h"
#include "host/PreferencesSession.h"

#include <filesystem>
#include <system_error>

using namespace base_db_xml_sconet_messages;

TLX_CLASS_IMPL(TFichierXMLSconet)
TLX_CLASS_IMPL(TFichierXMLSconetGeographie)
TLX_CLASS_IMPL(TFichierXMLSconetCommun)
TLX_CLASS_IMPL(TFichierXMLSconetNomenclature)
TLX_CLASS_IMPL(TFichierXMLSconetEleve)
TLX_CLASS_IMPL(TFichierXMLSconetResponsable)
TLX_CLASS_IMPL(TFichierXMLSconetEtablissement)
TLX_CLASS_IMPL(TFichierXMLSconetStructures)
TLX_CLASS_IMPL(TTrouveInfosSconet)
TLX_CLASS_IMPL(TBaseDbXMLSconet)
TLX_CLASS_IMPL(TTableDbXMLSconet)
TLX_CLASS_IMPL(TTransfertArticle)

#define TLX_BEE_(Classe) (&TArticleDbSconetBEE##Classe::ClassInfo)

String TFichierXMLSconet::CheminAMemoriser() {
    return ExtractFilePath(FCheminZIP);
}

void TFichierXMLSconet::Initialiser(const char16_t* ARacine, const char16_t* ASchema, bool ACoherence,
                                    bool AAdresse) {
    FNoeudRacine = ARacine;
    FSchema = ASchema;
    FTestCoherence = ACoherence;
    FTestPresenceAdresse = AAdresse;
}

void TFichierXMLSconet::InitialisationAssociationCleBase1erNiveau(TDbXMLReader* AReader) {
    AReader->AjouterAssociation(FNoeudRacine, TN_NoeudRacine, nullptr);
    AReader->AjouterAssociation(u"DONNEES", TN_NoeudConteneur, nullptr);
    AReader->AjouterAssociation(u"PARAMETRES", TN_NoeudTableArticle, TLX_BEE_(Parametres));
    for (const TTablePremierNiveau& t : TablesPremierNiveau())
        AReader->AjouterAssociation(t.Element, t.UnArticle ? TN_NoeudTableArticle : TN_NoeudTable, t.Classe);
}

TFichierXMLSconetGeographie::TFichierXMLSconetGeographie() {
    Initialiser(u"BEE_GEOGRAPHIQUE", u"BEE_Geographique.xsd", false, false);
}
std::vector<TFichierXMLSconet::TTablePremierNiveau> TFichierXMLSconetGeographie::TablesPremierNiveau() const {
    return {{u"PAYS_NATIONALITES", TLX_BEE_(GeoPaysNationalite), false},
            {u"DEPARTEMENTS", TLX_BEE_(GeoDepartement), false},
            {u"COMMUNES", TLX_BEE_(GeoCommune), false}};
}

TFichierXMLSconetCommun::TFichierXMLSconetCommun() {
    Initialiser(u"BEE_COMMUN", u"BEE_Commun.xsd", true, false);
}
std::vector<TFichierXMLSconet::TTablePremierNiveau> TFichierXMLSconetCommun::TablesPremierNiveau() const {
    return {{u"UAJ", TLX_BEE_(CommunUAJ), true},
            {u"ANNEE_SCOLAIRE", TLX_BEE_(CommunAnneeScolaire), true},
            {u"PERIODES_PEDAGOGIQUES", TLX_BEE_(CommunPeriodePedagogique), false},
            {u"CALENDRIERS_FERMETURES", TLX_BEE_(CommunCalendrierFermeture), false}};
}

TFichierXMLSconetNomenclature::TFichierXMLSconetNomenclature() {
    Initialiser(u"BEE_NOMENCLATURES", u"BEE_Nomenclature.xsd", true, false);
}
std::vector<TFichierXMLSconet::TTablePremierNiveau>
TFichierXMLSconetNomenclature::TablesPremierNiveau() const {
    return {{u"MEFS", TLX_BEE_(NomencMEF), false},
            {u"MATIERES", TLX_BEE_(NomencMatiere), false},
            {u"PROGRAMMES", TLX_BEE_(NomencProgramme), false},
            {u"OPTIONS_OBLIGATOIRES", TLX_BEE_(NomencOptionObligatoire), false},
            {u"MODALITES_ELECTION", TLX_BEE_(NomencModaliteElection), false},
            {u"REGIMES", TLX_BEE_(NomencRegime), false},
            {u"LIENS_PARENTE", TLX_BEE_(NomencLienParente), false},
            {u"BOURSES", TLX_BEE_(NomencBourse), false},
            {u"PROFESSIONS", TLX_BEE_(NomencProfession), false},
            {u"SITUATIONS_EMPLOI", TLX_BEE_(NomencSituationEmploi), false},
            {u"PCS_SITUATIONS_EMPLOI", TLX_BEE_(NomencPCSSituation), false},
            {u"PROVENANCES", TLX_BEE_(NomencProvenance), false},
            {u"MOTIFS_SORTIE", TLX_BEE_(NomencMotifSortie), false},
            {u"STATUTS_ELEVE", TLX_BEE_(NomencStatutEleve), false},
            {u"CONTRATS", TLX_BEE_(NomencContrat), false},
            {u"TYPES_ETABLISSEMENT", TLX_BEE_(NomencTypeEtablissement), false}};
}

TFichierXMLSconetEleve::TFichierXMLSconetEleve() {
    Initialiser(u"BEE_ELEVES", u"BEE_Eleve.xsd", true, false);
}
std::vector<TFichierXMLSconet::TTablePremierNiveau> TFichierXMLSconetEleve::TablesPremierNiveau() const {
    return {{u"ELEVES", TLX_BEE_(EleveEleve), false},
            {u"OPTIONS", TLX_BEE_(EleveOption), false},
            {u"STRUCTURES", TLX_BEE_(EleveStructuresEleve), false},
            {u"BOURSES", TLX_BEE_(EleveBourse), false},
            {u"ADRESSES", TLX_BEE_(EleveAdresse), false}};
}

TFichierXMLSconetResponsable::TFichierXMLSconetResponsable() {
    Initialiser(u"BEE_RESPONSABLES", u"BEE_Responsable.xsd", true, true);
}
std::vector<TFichierXMLSconet::TTablePremierNiveau>
TFichierXMLSconetResponsable::TablesPremierNiveau() const {
    return {{u"PERSONNES", TLX_BEE_(RespPersonne), false},
            {u"RESPONSABLES", TLX_BEE_(RespResponsableEleve), false},
            {u"ADRESSES", TLX_BEE_(RespAdresse), false}};
}

TFichierXMLSconetEtablissement::TFichierXMLSconetEtablissement() {
    Initialiser(u"BEE_ETABLISSEMENTS", u"BEE_Etablissement.xsd", false, false);
}
std::vector<TFichierXMLSconet::TTablePremierNiveau>
TFichierXMLSconetEtablissement::TablesPremierNiveau() const {
    return {{u"ACADEMIES", TLX_BEE_(EtabmtAcademie), false},
            {u"ETABLISSEMENTS", TLX_BEE_(EtabmtEtablissement), false}};
}

TFichierXMLSconetStructures::TFichierXMLSconetStructures() {
    Initialiser(u"BEE_STRUCTURES", u"BEE_Structure.xsd", true, false);
}
std::vector<TFichierXMLSconet::TTablePremierNiveau> TFichierXMLSconetStructures::TablesPremierNiveau() const {
    return {{u"DIVISIONS", TLX_BEE_(StructDivision), false},
            {u"MEFS_APPARTENANCE", TLX_BEE_(StructMEFAppartenace), false},
            {u"GROUPES", TLX_BEE_(StructGroupe), false},
            {u"DIVISIONS_APPARTENANCE", TLX_BEE_(StructDivisionsAppartenance), false}};
}

void TTrouveInfosSconet::startElement(const String& ALocalName, const TAttributsSax& AAttributs) {
    TTraitementSax::startElement(ALocalName, AAttributs);
    FNoeudCourant = ALocalName;
    // An address found ends the probe, whether or not text follows its tag at once.
    if (FRechercheAdresse && ALocalName == u"ADRESSE") {
        PresenceAdresse = true;
        throw EAbort(u"");
    }
    if (!FPremier) return;
    FPremier = false;
    Racine = ALocalName;
    TFichierXML* candidat = nullptr;
    for (TFichierXML* f : FCandidats)
        if (f && f->FNoeudRacine == ALocalName) {
            candidat = f;
            break;
        }
    if (!candidat) throw EAbort(u"");
    auto* sconet = dynamic_cast<TFichierXMLSconet*>(candidat);
    FRechercheAdresse = sconet && sconet->FTestPresenceAdresse;
}

void TTrouveInfosSconet::characters(const String& AChunk) {
    const String noeud = std::move(FNoeudCourant);
    FNoeudCourant.clear();
    if (noeud == u"UAJ") {
        UAJ = AChunk;
    } else if (noeud == u"DATE_EXPORT") {
        DateExport = TConversionBaseDbXML::ConvertirEnDate(AChunk);
        if (!FRechercheAdresse) throw EAbort(u"");
    }
}

void TBaseDbXMLSconet::DeclarerFichiers(std::vector<TClasseFichierXML>& AClasses) {
    for (TClasseFichierXML c :
         {&TFichierXMLSconetGeographie::ClassInfo, &TFichierXMLSconetEtablissement::ClassInfo,
          &TFichierXMLSconetCommun::ClassInfo, &TFichierXMLSconetNomenclature::ClassInfo,
          &TFichierXMLSconetStructures::ClassInfo, &TFichierXMLSconetEleve::ClassInfo,
          &TFichierXMLSconetResponsable::ClassInfo})
        AjouterClasseFichier(AClasses, c);
}

void TBaseDbXMLSconet::DeclarerTables(std::vector<TDefinitionTable>& ADefinitions) {
    for (TClasseArticle c : {TLX_BEE_(Parametres),
                             TLX_BEE_(GeoPaysNationalite),
                             TLX_BEE_(GeoDepartement),
                             TLX_BEE_(GeoCommune),
                             TLX_BEE_(CommunUAJ),
                             TLX_BEE_(CommunAnneeScolaire),
                             TLX_BEE_(CommunPeriodePedagogique),
                             TLX_BEE_(CommunCalendrierFermeture),
                             TLX_BEE_(NomencMEF),
                             TLX_BEE_(NomencMatiere),
                             TLX_BEE_(NomencProgramme),
                             TLX_BEE_(NomencOptionObligatoire),
                             TLX_BEE_(NomencModaliteElection),
                             TLX_BEE_(NomencRegime),
                             TLX_BEE_(NomencLienParente),
                             TLX_BEE_(NomencBourse),
                             TLX_BEE_(NomencProfession),
                             TLX_BEE_(NomencSituationEmploi),
                             TLX_BEE_(NomencPCSSituation),
                             TLX_BEE_(NomencProvenance),
                             TLX_BEE_(NomencMotifSortie),
                             TLX_BEE_(NomencStatutEleve),
                             TLX_BEE_(NomencContrat),
                             TLX_BEE_(NomencTypeEtablissement),
                             TLX_BEE_(StructDivision),
                             TLX_BEE_(StructMEFAppartenace),
                             TLX_BEE_(StructGroupe),
                             TLX_BEE_(StructDivisionsAppartenance),
                             TLX_BEE_(EtabmtAcademie),
                             TLX_BEE_(EtabmtEtablissement),
                             TLX_BEE_(EleveAdresse),
                             TLX_BEE_(EleveBourse),
                             TLX_BEE_(EleveEleve),
                             TLX_BEE_(EleveScolariteAnDernier),
                             TLX_BEE_(EleveOption),
                             TLX_BEE_(EleveOptionEleve),
                             TLX_BEE_(EleveStructuresEleve),
                             TLX_BEE_(EleveStructures),
                             TLX_BEE_(RespPersonne),
                             TLX_BEE_(RespResponsableEleve),
                             TLX_BEE_(RespAdresse)})
        AjouterDefinitionTable(ADefinitions, &TTableDbXMLSconet::ClassInfo, c);
}

String TBaseDbXMLSconet::GetRepertoireMemorise() {
    return LirePreferenceSession(RS_PreferenceRepertoire);
}

void TBaseDbXMLSconet::MemoriserRepertoire(const String& ARepertoire) {
    EcrirePreferenceSession(RS_PreferenceRepertoire, ARepertoire);
}

void TBaseDbXMLSconet::ApresLecture() {
    if (!FRepertoiresTemporaires) return;
    for (const String& r : *FRepertoiresTemporaires) {
        std::error_code ec;
        std::filesystem::remove_all(std::filesystem::path(CheminSysteme(r)), ec);
    }
    FRepertoiresTemporaires.reset();
}

void TBaseDbXMLSconet::AjouterRepertoireTemporaire(const String& ARepertoire) {
    if (!FRepertoiresTemporaires) FRepertoiresTemporaires = std::make_unique<std::vector<String>>();
    FRepertoiresTemporaires->push_back(ARepertoire);
}

bool TBaseDbXMLSconet::FichierPresent(TClasseFichierXML AClasseFichier) const {
    for (const auto& f : Fichiers)
        if (f->FAImporter && f->InheritsFrom(AClasseFichier)) return true;
    return false;
}

bool TBaseDbXMLSconet::LireInfosFichier(const String& AFichier, const std::vector<TFichierXML*>& AFichiers,
                                        TLecteurSax* AReader, String& AMessage, TInfosFichierSconet& AInfos) {
    AInfos = TInfosFichierSconet();
    std::unique_ptr<TLecteurSax> propre;
    if (!AReader) {
        propre = TUtilitairesSAX::GetXMLReader(TUtilitairesSAX::VendeurGenerique, AMessage);
        AReader = propre.get();
        if (!AReader) return false;
    }
    TGestionnaireErreurSax erreurs;
    TTrouveInfosSconet sonde(AFichiers);
    AReader->SetErrorHandler(&erreurs);
    AReader->SetContentHandler(&sonde);
    try {
        AReader->Parser(AFichier);
    } catch (...) {
        // The stop at DATE_EXPORT or ADRESSE among them.
    }
    AReader->SetContentHandler(nullptr);
    AReader->SetErrorHandler(nullptr);
    AInfos.Racine = sonde.Racine;
    AInfos.UAJ = sonde.UAJ;
    AInfos.DateExport = sonde.DateExport;
    AInfos.PresenceAdresse = sonde.PresenceAdresse;
    return true;
}

void TBaseDbXMLSconet::VerifierAvantTransfert(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    TTableDbXML* table = TableDeClasse(TLX_BEE_(Parametres));
    String reference;
    bool premier = true;
    if (table) {
        TListeArticles liste;
        table->ListeArticles(table->NumeroIndex0, liste);
        for (int32_t i = 0; i < liste.NombreElements(); ++i) {
            auto* parametres = static_cast<TArticleDbSconetBEEParametres*>(liste.GetArticle(i));
            if (!parametres) continue;
            const String racine = parametres->GetNoeudRacineParam();
            const String uaj = parametres->GetParametresUAJ();
            parametres->Recycler();
            auto* fichier = dynamic_cast<TFichierXMLSconet*>(FichierDeRacine(racine));
            if (!fichier || !fichier->FTestCoherence) continue;
            if (premier) {
                reference = uaj;
                premier = false;
            } else if (uaj != reference) {
                AErreur = ErreurStatutDbXML(RS_EtablissementsDifferents, statut_db_xml::Erreur);
                return;
            }
        }
    }
    UAJ = reference;
}

void TTableDbXMLSconet::Transferer(TBaseDbXML* ABase, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    TTransfertArticle visiteur(ABase);
    const int32_t index = IndexTransfert();
    ParcourirArticles(index, &visiteur);
    ComPtr<IErreurStatut> resultat = visiteur.Resultat;
    if (!resultat && visiteur.AvertissementsCaches)
        resultat = ErreurStatutDbXML(Format(RS_AvertissementsTransfert, ClassName()),
                                     statut_db_xml::AvertissementAffiche);
    ApresTransfert(ABase, AErreur);
    if (!AErreur || !(StatutDe(AErreur.get()) & statut_db_xml::BitAnnulation)) AErreur = resultat;
    if (index > 0 && index != NumeroIndex0) EnleverIndex(index);
}

bool TTransfertArticle::Traiter() {
    auto* article = dynamic_cast<TArticleDbXML*>(GetArticle());
    if (!article) return false;
    article->Base = Base;
    ComPtr<IErreurStatut> r;
    article->Transferer(r);
    const uint8_t statut = StatutDe(r.get());
    if (r && (statut & statut_db_xml::BitAvertissement)) {
        Base->JournaliserResultat(r.get());
        if (!(statut & statut_db_xml::BitAffichage)) AvertissementsCaches = true;
        r = nullptr;
    }
    Resultat = r;
    return r && (StatutDe(r.get()) & statut_db_xml::BitErreur);
}

#undef TLX_BEE_

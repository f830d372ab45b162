#pragma once
// The seven XML exports of the national pupil administration (SIECLE, its pupil base BEE),
// one per root element, and the import base that reads them: their descriptors, the quick
// probe that tells which export a file is, for which establishment and of which date, the
// check that every file concerns one establishment, and the table transfer all its tables
// share. The product layer chooses the files and transfers each record class.

#include "exchange/importdb/TablesTransitoires.h"
#include "exchange/nationalxml/BaseDbXML.h"
#include "exchange/nationalxml/TraitementSax.h"

#include <memory>
#include <vector>

class TLecteurSax;

namespace base_db_xml_sconet_messages {
inline constexpr const char16_t* RS_EtablissementsDifferents =
    u"Tous les fichiers ne concernent pas le même établissement !";
inline constexpr const char16_t* RS_AvertissementsTransfert =
    u"Warning(s) lors du transfert vers Tlx des données de type %s";
inline constexpr const char16_t* RS_PreferenceRepertoire = u"Import Sconet";
} // namespace base_db_xml_sconet_messages

class TFichierXMLSconet : public TFichierXML {
    TLX_CLASS(TFichierXMLSconet, TFichierXML)
public:
    // FCheminZIP's folder: empty for a file taken directly from disk.
    String CheminAMemoriser() override;
    void InitialisationAssociationCleBase1erNiveau(TDbXMLReader* AReader) override;

    bool FTestCoherence = false;
    bool FTestPresenceAdresse = false;
    TDateTime FDateExport;
    String FUAJ;
    String FCheminZIP;

protected:
    // The table elements under DONNEES: (element, article class, one article).
    struct TTablePremierNiveau {
        const char16_t* Element;
        TClasseArticle Classe;
        bool UnArticle;
    };
    virtual std::vector<TTablePremierNiveau> TablesPremierNiveau() const = 0;
    void Initialiser(const char16_t* ARacine, const char16_t* ASchema, bool ACoherence, bool AAdresse);
};

#define TLX_FICHIER_XML_SCONET_(Nom)                                                                         \
    class Nom : public TFichierXMLSconet {                                                                   \
        TLX_CLASS(Nom, TFichierXMLSconet)                                                                    \
    public:                                                                                                  \
        Nom();                                                                                               \
                                                                                                             \
    protected:                                                                                               \
        std::vector<TTablePremierNiveau> TablesPremierNiveau() const override;                               \
    };
TLX_FICHIER_XML_SCONET_(TFichierXMLSconetGeographie)
TLX_FICHIER_XML_SCONET_(TFichierXMLSconetCommun)
TLX_FICHIER_XML_SCONET_(TFichierXMLSconetNomenclature)
TLX_FICHIER_XML_SCONET_(TFichierXMLSconetEleve)
TLX_FICHIER_XML_SCONET_(TFichierXMLSconetResponsable)
TLX_FICHIER_XML_SCONET_(TFichierXMLSconetEtablissement)
TLX_FICHIER_XML_SCONET_(TFichierXMLSconetStructures)
#undef TLX_FICHIER_XML_SCONET_

struct TInfosFichierSconet {
    String Racine;
    String UAJ;
    TDateTime DateExport;
    bool PresenceAdresse = false;
};

// Reads the head of a file: its root, then UAJ and DATE_EXPORT (and, for the guardians' file,
// up to its first ADRESSE), and stops.
class TTrouveInfosSconet : public TTraitementSax {
    TLX_CLASS(TTrouveInfosSconet, TTraitementSax)
public:
    explicit TTrouveInfosSconet(const std::vector<TFichierXML*>& ACandidats) : FCandidats(ACandidats) {}
    void startElement(const String& ALocalName, const TAttributsSax& AAttributs) override;
    void characters(const String& AChunk) override;

    String Racine;
    String UAJ;
    TDateTime DateExport;
    bool PresenceAdresse = false;

private:
    std::vector<TFichierXML*> FCandidats;
    String FNoeudCourant;
    bool FPremier = true;
    bool FRechercheAdresse = false;
};

class TBaseDbXMLSconet : public TBaseDbXML {
    TLX_CLASS(TBaseDbXMLSconet, TBaseDbXML)
public:
    TBaseDbXMLSconet() = default;

    void DeclarerFichiers(std::vector<TClasseFichierXML>& AClasses) override;
    void DeclarerTables(std::vector<TDefinitionTable>& ADefinitions) override;
    String GetRepertoireMemorise() override;
    void MemoriserRepertoire(const String& ARepertoire) override;
    // Deletes the registered temporary folders that still exist, then forgets them.
    void ApresLecture() override;
    void AdapterDefinitionTable(TDefinitionTable&, ComPtr<IErreurStatut>& AErreur) override {
        AErreur = nullptr;
    }
    // Every file of the one-establishment check carries the same UAJ; UAJ takes it.
    void VerifierAvantTransfert(ComPtr<IErreurStatut>& AErreur) override;

    void AjouterRepertoireTemporaire(const String& ARepertoire);
    bool FichierPresent(TClasseFichierXML AClasseFichier) const;
    // False with the reader's message when no SAX reader is available; otherwise AInfos as
    // far as the probe got (Racine always).
    static bool LireInfosFichier(const String& AFichier, const std::vector<TFichierXML*>& AFichiers,
                                 TLecteurSax* AReader, String& AMessage, TInfosFichierSconet& AInfos);

private:
    std::unique_ptr<std::vector<String>> FRepertoiresTemporaires;
};

class TTableDbXMLSconet : public TTableDbXML {
    TLX_CLASS(TTableDbXMLSconet, TTableDbXML)
public:
    using TTableDbXML::TTableDbXML;
    // The index of the transfer's order: Index0 here.
    virtual int32_t IndexTransfert() { return NumeroIndex0; }
    // Every article's Transferer in that order; warnings journaled one by one, one summary
    // warning (136) when some were not shown; an error stops.
    void Transferer(TBaseDbXML* ABase, ComPtr<IErreurStatut>& AErreur) override;
};

class TTransfertArticle : public TCustomTraiterArticle_ {
    TLX_CLASS(TTransfertArticle, TCustomTraiterArticle_)
public:
    explicit TTransfertArticle(TBaseDbXML* ABase) : Base(ABase) {}
    bool Traiter() override;

    ComPtr<IErreurStatut> Resultat;
    bool AvertissementsCaches = false;
    TBaseDbXML* Base;
};

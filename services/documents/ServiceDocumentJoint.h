#pragma once
// The documents teachers attach to lesson contents and homework: a web address, or a file of the
// external store (kind 1) named by the teacher's decimal ident, "\" and the published label, so
// that each teacher has a folder of his own. A label that cannot be one part of a file name
// (empty, ".", "..", a separator, a NUL or a drive colon) is refused for a file ("Contexte d'appel
// incorrect") before anything changes; the store's one path rule then applies to the whole name.
// A document made over an existing file record takes only a record of the documents' kind.
//
// A teacher's connection acts only for itself: creating a document for another teacher, or
// filing, changing, renaming or deleting another teacher's document, is refused ("Vous n'avez
// pas les droits suffisants…"). Any other connection passes (its level was checked by the
// server).
//
// Every modifying operation is one transaction: a file written, the row, the containers and
// elements made for it and its links commit together or not at all. The second interface reads
// a document's file, also while another connection holds the base in exclusive mode.

#include "declarations/lessonbook/ServicesDocumentsJoints.h"
#include "services/ServiceBrivel.h"
#include "tables/homework/TableBrv_DocumentJoint.h"

class TServiceDocumentJoint : public TServiceBrivel,
                              public virtual IServiceDocumentJoint,
                              public virtual IServiceDocumentJointServeur {
    TLX_CLASS(TServiceDocumentJoint, TServiceBrivel)
    TLX_INTERFACES(IServiceDocumentJoint, IServiceDocumentJointServeur)
public:
    // The kind of the external files of teachers' documents.
    static constexpr uint32_t GenreFichierDocument = 1;

    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroProfesseur, const String& AAdressePhysique, const String& ALibellePublie,
               TypeNatureLienExterne ANatureDocument, uint32_t ANumeroFichierExterne, uint32_t ANumeroTAF,
               uint32_t ANumeroCahier, uint32_t& ANumeroCree) override;
    void CreerPieceJointe(uint32_t ANumeroProfesseur, const String& AAdressePhysique, const String& ALibellePublie,
                          TFluxSerialisable* AStream, TypeNatureLienExterne ANatureDocument, uint32_t ANumeroTAF,
                          uint32_t ANumeroCahier, uint32_t& ANumeroCree) override;
    void CreerAvecElement(uint32_t ANumeroProfesseur, const String& AAdressePhysique, const String& ALibellePublie,
                          TFluxSerialisable* AStream, TypeNatureLienExterne ANatureDocument,
                          TypeGenreElementCDT AGenreElementCDT, uint32_t& ANumeroContenuCours,
                          uint32_t& ANumeroTravailAFaire, const TypeClasseurEdition& AClasseur,
                          uint32_t& ANumeroCahierDeTexteCree, uint32_t& ANumeroDossierProgressionCree,
                          uint32_t& ANumeroCree) override;
    void AjouterAElement(uint32_t ANumeroDocumentJoint, TypeGenreElementCDT AGenreElementCDT,
                         uint32_t& ANumeroContenuCours, uint32_t& ANumeroTravailAFaire,
                         const TypeClasseurEdition& AClasseur, uint32_t& ANumeroCahierDeTexteCree,
                         uint32_t& ANumeroDossierProgressionCree) override;
    void Modifier(uint32_t ANumeroDocumentJoint, const String& AAdressePhysique, TFluxSerialisable* AStream) override;
    void ModifierLibellePublie(uint32_t ANumeroDocumentJoint, const String& ALibellePublie) override;
    void Supprimer(uint32_t ANumeroDocumentJoint, bool ASuppressionFichierExterne,
                   bool ASuppressionElementCDT) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauDocumentJoint,
                                       bool ASuppressionFichierExterne, bool ASuppressionElementCDT,
                                       TypeOptionOperationTableau AOption) override;

    ComPtr<IResultat> RecupererSurLeClient(uint32_t ANumeroDocumentJoint, TFluxSerialisable*& AStream) override;

private:
    TypeDocumentJoint Lire(uint32_t ANumero) const;
    // The relative name of the teacher's file of that label; a label refused as a file name
    // raises "Contexte d'appel incorrect".
    String NomFichier(uint32_t AProfesseur, const String& ALibelle) const;
    // A second document of the teacher under that label (refused by the table's key once the
    // file were written) is refused first.
    void VerifierLibelleLibre(uint32_t AProfesseur, const String& ALibelle) const;
    // The checks and the file of the creations: the file's record number (0 for an address).
    void VerifierCreation(uint32_t AProfesseur, const String& ALibelle, TFluxSerialisable* AStream,
                          TypeNatureLienExterne ANature) const;
    uint32_t EcrireFichier(uint32_t AProfesseur, const String& ALibelle, TFluxSerialisable* AStream,
                           TypeNatureLienExterne ANature);
    // The row made from the default one and the parameters.
    uint32_t CreerDocument(uint32_t AProfesseur, const String& AAdressePhysique, const String& ALibellePublie,
                           TypeNatureLienExterne ANature, uint32_t AFichier);
    // The container of an element: the existing one (AExistant says so) or one made; returns
    // whether it made it.
    bool AssurerClasseur(const TypeClasseurEdition& AClasseur, uint32_t& ACahier, uint32_t& ADossier,
                         bool& AExistant);
    // The element of the genre, made when its number designates none; returns whether it made it.
    bool AssurerElement(TypeGenreElementCDT AGenre, uint32_t& AContenu, uint32_t& ATravail);
    void RangerElement(const TypeClasseurEdition& AClasseur, uint32_t ACahier, uint32_t ADossier,
                       TypeGenreElementCDT AGenre, uint32_t AElement);
    static void VerifierEnumerations(TypeGenreElementCDT AGenre, const TypeClasseurEdition& AClasseur);
};

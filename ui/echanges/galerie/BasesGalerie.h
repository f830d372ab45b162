#pragma once
// The school bases the exchange gallery imports into, made as the tests make theirs: one for the
// national pupil import (the classes 3A and "3 Bleu", the seven exports of a school with the
// divisions 3A, 3B and 3C written to a folder, the guardians zipped, and a file of another kind),
// one built from the staff-and-services document of a school, with the document of a second
// school that carries no national number. This header names neither the windows nor the tables.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TBaseXiBrv;

class TBaseGalerie {
public:
    virtual ~TBaseGalerie() = default;
    virtual TBaseXiBrv* Base() const = 0;
    // Runs AAction with the base in service.
    virtual void EnService(const std::function<void()>& AAction) = 0;
    // The folder of the exports, or the second school's document.
    std::string Chemin;
};

std::unique_ptr<TBaseGalerie> CreerBaseEleves();
// ASchemas: the exchange's schema folder.
std::unique_ptr<TBaseGalerie> CreerBaseSTS(const std::string& ASchemas);

// The staff-and-services base made ready for the export wizard, then given one fault the wizard's
// checks find: "propre" (none: the national data of today for the base's year), "annee" (the
// national data of another year), "date" (received another day), "cours" (a course without pupils),
// "matiere" (a subject unknown nationally), "ahe" (an allowance of the establishment), "mef" (a
// course of 3A in a subject no MEF of 3A teaches), "groupe" (a
// group renamed for the document), "contrat" (a private establishment's group of classes of two
// contracts). Answers the base establishment to export.
uint32_t PreparerExportSTS(TBaseGalerie& ABase, const std::string& ACas);

#pragma once
// The school base the desktop windows' gallery draws from, made as the tests make theirs (a
// file in a folder of its own, every service of a loaded base): a few classes, a family of
// classes with its rubrics, establishment kinds. This header names neither the windows nor the
// tables.

#include <memory>

class TBaseXiBrv;

class TBaseGalerieBureau {
public:
    virtual ~TBaseGalerieBureau() = default;
    virtual TBaseXiBrv* Base() const = 0;
    // Puts the base in service for the engine and fills its tables of parts with pupils in
    // common: a class of two pairs, one pupil shared in each, a third pupil in one part.
    virtual void PreparerPartiesEnCommun() = 0;
};

std::unique_ptr<TBaseGalerieBureau> CreerBaseGalerieBureau();

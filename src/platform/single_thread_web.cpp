// What the web's libraries, built for a threaded page too, ask of the C library beyond what a page without threads has.
#include <errno.h>
#include <semaphore.h>
#include <time.h>

extern "C" {

/// SDL's semaphores wait with a time-out. With one thread nothing else can post meanwhile, so a wait either takes the
/// semaphore at once or times out.
int sem_timedwait(sem_t* semaphore, const struct timespec* /*until*/) {
    if (sem_trywait(semaphore) == 0) return 0;
    if (errno == EAGAIN) errno = ETIMEDOUT;
    return -1;
}
}
